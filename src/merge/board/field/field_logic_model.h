#pragma once

#include <map>
#include <vector>

#include "merge/model/field/field_element.h"
#include "platform/core/math.h"

namespace paws::merge {

class FieldCellComponent;

/// The one picture of the board, which every rule, panel and presenter reads.
struct FieldLogicModel {
  /// Null for an empty cell.
  FieldElementPtr ElementAt(GridPoint point) const;
  bool Contains(GridPoint point) const;
  /// Whether that very element is still on the board.
  bool Holds(const FieldElementPtr& element) const {
    return ElementAt(element->Point()) == element;
  }
  /// The world position of an element on that cell; zero when there is no such cell.
  Vec3 GetPosition(GridPoint fromPoint) const;

  /// Empty until the grid is built.
  std::map<GridPoint, Ref<FieldCellComponent>> cellComponents;
  /// The occupied cells. Each key equals its element's position.
  std::map<GridPoint, FieldElementPtr> fieldElements;
  /// Only one generator opens at a time.
  FieldElementPtr openingGenerator;
  std::vector<FieldElementPtr> allGenerators;
  int fieldWidth = 0;
  int fieldHeight = 0;

  // The layout, in the units of the cells' container.
  float cellSize = 0;
  Rect fieldRect;
  /// The space before the first cell, on the container's long side.
  float positionOffset = 0;
  float cellSpacing = 0;
};

}  // namespace paws::merge
