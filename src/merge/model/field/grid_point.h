#pragma once

#include <compare>
#include <cstdint>
#include <functional>
#include <string>

namespace paws {
class Content;
class RecordFields;
}  // namespace paws

namespace paws::merge {

/// The address of a cell, counted from 0. Ordered by row, then column.
struct GridPoint {
  /// No cell.
  static const GridPoint kDefault;
  static constexpr GridPoint Create(int row, int column) { return {row, column}; }

  // NOLINTNEXTLINE(modernize-use-nullptr): the checker misreads the defaulted comparison
  auto operator<=>(const GridPoint&) const = default;
  bool IsWithin(int rows, int columns) const { return x >= 0 && x < rows && y >= 0 && y < columns; }
  std::string ToString() const;
  void Fields(RecordFields& field);

  int x = 0;  ///< row
  int y = 0;  ///< column
};

inline constexpr GridPoint GridPoint::kDefault{-1, -1};

/// In content: `[row, column]`.
void Read(const Content& content, GridPoint& point);

}  // namespace paws::merge

/// (row × 397) XOR column, wrapping in 32 bits, so that rows and columns of a board rarely collide.
template <>
struct std::hash<paws::merge::GridPoint> {
  size_t operator()(const paws::merge::GridPoint& point) const noexcept {
    constexpr uint32_t kRowFactor = 397;
    return (static_cast<uint32_t>(point.x) * kRowFactor) ^ static_cast<uint32_t>(point.y);
  }
};
