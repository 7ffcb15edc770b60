/*
 * Pins down the order, text form and hash of grid points, on which their use as container keys
 * rests.
 */
#include "merge/model/field/grid_point.h"

#include <limits>
#include <unordered_map>

#include "support/testing.h"

namespace paws::merge {
namespace {

TEST(GridPoints, AreOrderedByRowThenColumnAndPrintedThatWay) {
  EXPECT_LT(GridPoint::Create(1, 9), GridPoint::Create(2, 0));
  EXPECT_LT(GridPoint::Create(2, 0), GridPoint::Create(2, 1));
  EXPECT_EQ(GridPoint::kDefault, GridPoint::Create(-1, -1));
  EXPECT_EQ(GridPoint::Create(2, 5).ToString(), "(Row: 2, Column: 5)");
}

TEST(GridPoints, HashAsRowTimes397XorColumnWrappingIn32Bits) {
  // For (2, 5), 2 * 397 = 794 and 794 xor 5 = 799; for (-1, -1), -397 xor -1 = 396. The product
  // for kMax overflows and keeps its low 32 bits.
  constexpr int kMax = std::numeric_limits<int>::max();
  const struct {
    GridPoint point;
    uint32_t hash;
  } cases[] = {{{0, 0}, 0},
               {{2, 5}, 799},
               {{5, 2}, 1987},
               {{-1, -1}, 396},
               {{kMax, 0}, 0x7FFF'FE73},
               {{0, -1}, 0xFFFF'FFFF}};
  for (const auto& [point, hash] : cases) {
    EXPECT_EQ(std::hash<GridPoint>()(point), hash) << point.ToString();
  }

  // So they can key an unordered map, where equal points meet.
  std::unordered_map<GridPoint, int> cells;
  for (int row = 0; row < 9; ++row) {
    for (int column = 0; column < 7; ++column) cells[GridPoint::Create(row, column)] = row;
  }
  // Row 8, column 6 is already in the map, so this overwrites its value and the count stays 9 * 7
  // = 63.
  cells[GridPoint{8, 6}] = -1;
  EXPECT_EQ(cells.size(), 63U);
  EXPECT_EQ(cells.at(GridPoint::Create(8, 6)), -1);
  EXPECT_FALSE(cells.contains(GridPoint::kDefault));
}

}  // namespace
}  // namespace paws::merge
