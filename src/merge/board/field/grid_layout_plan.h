#pragma once

#include "merge/model/field/grid_point.h"
#include "platform/core/math.h"

namespace paws::merge {

/// The largest square cells that fit a container, centred along its long side.
struct GridLayoutPlan {
  GridLayoutPlan(Vec2 container, int columnCount, int rowCount, float cellSpacing);

  /// A cell's lower left corner, from the container's. Row 0 is the top row of a board that is
  /// limited by height, and the bottom row of one that is limited by width.
  Vec2 CornerOf(GridPoint point) const;

  int rows;
  float spacing;
  float cellSize;
  /// Also when both sides fit exactly.
  bool isHeightLimited;
  Vec2 gridSize;
  /// The space before the first cell on the long side.
  float offset;
};

}  // namespace paws::merge
