/*
 * Checks that the plan takes the largest square cell that fits the columns and three rows, then
 * shares the leftover evenly.
 */
#include "merge/board/field/grid_layout_plan.h"

#include <gtest/gtest.h>

namespace paws::merge {
namespace {

TEST(GridLayoutPlan, FitsSquareCellsAndCentresThemOnTheLongSide) {
  struct Case {
    Vec2 container;
    int columns;
    float spacing;
    Vec2 firstCell;
    Vec2 lastCell;
  };
  for (const Case& c : {Case{{400, 600}, 4, 0, {0, 150}, {300, 350}},  // row 0 at the bottom
                        Case{{800, 300}, 4, 0, {200, 200}, {500, 0}},
                        Case{{320, 320}, 3, 10, {0, 220}, {220, 0}}}) {
    // With 320 across, three columns and two gaps of 10, a cell is (320 - 20) / 3 = 100.
    const GridLayoutPlan plan(c.container, c.columns, 3, c.spacing);
    EXPECT_EQ(plan.cellSize, 100);
    EXPECT_EQ(plan.CornerOf({0, 0}), c.firstCell);
    EXPECT_EQ(plan.CornerOf({2, c.columns - 1}), c.lastCell);
  }
}

}  // namespace
}  // namespace paws::merge
