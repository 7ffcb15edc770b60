/*
 * Works out the cell size, the grid size and the centring offset once, in the constructor;
 * CornerOf then turns them into positions.
 */
#include "merge/board/field/grid_layout_plan.h"

namespace paws::merge {
namespace {

/// Two fits that differ by less than this fraction are equal.
constexpr float kTolerance = 1e-6F;

}  // namespace

GridLayoutPlan::GridLayoutPlan(Vec2 container, int columnCount, int rowCount, float cellSpacing)
    : rows(rowCount), spacing(cellSpacing) {
  const Vec2 count(columnCount, rowCount);
  const Vec2 gaps = spacing * (count - 1.0F);
  // A container of 430 by 640 with 4 columns, 5 rows and a spacing of 10 fits 100 by width and 120
  // by height. The cells become 100, the grid 430 by 540, and the offset (640 - 540) / 2 = 50.
  const Vec2 fit = (container - gaps) / count;
  cellSize = glm::min(fit.x, fit.y);
  isHeightLimited = fit.y - cellSize <= kTolerance * glm::abs(fit.y);
  gridSize = cellSize * count + gaps;
  offset = (container - gridSize)[isHeightLimited ? 0 : 1] / 2;
}

Vec2 GridLayoutPlan::CornerOf(GridPoint point) const {
  const float pitch = cellSize + spacing;
  if (isHeightLimited) return Vec2(offset, 0) + pitch * Vec2(point.y, rows - 1 - point.x);
  return Vec2(0, offset) + pitch * Vec2(point.y, point.x);
}

}  // namespace paws::merge
