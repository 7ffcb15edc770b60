/*
 * Writes a cell as text and as record fields, and reads it from a two-number content array.
 */
#include "merge/model/field/grid_point.h"

#include <fmt/format.h>

#include "platform/content/readers.h"
#include "platform/storage/record.h"

namespace paws::merge {

std::string GridPoint::ToString() const { return fmt::format("(Row: {}, Column: {})", x, y); }

void GridPoint::Fields(RecordFields& field) {
  // The stored X is the row, not the column.
  field("X", x);
  field("Y", y);
}

void Read(const Content& content, GridPoint& point) {
  const auto [row, column] = content.As<std::array<int, 2>>();
  point = {row, column};
}

}  // namespace paws::merge
