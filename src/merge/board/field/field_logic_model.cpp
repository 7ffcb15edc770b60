/*
 * Answers lookups on the board's maps and size, treating a missing key as an ordinary result
 * rather than an error.
 */
#include "merge/board/field/field_logic_model.h"

#include "merge/board/field/field_cell_component.h"

namespace paws::merge {

FieldElementPtr FieldLogicModel::ElementAt(GridPoint point) const {
  const auto found = fieldElements.find(point);
  return found == fieldElements.end() ? nullptr : found->second;
}

bool FieldLogicModel::Contains(GridPoint point) const {
  // Rows go first and columns second, in the same order as GridPoint::Create.
  return point.IsWithin(fieldHeight, fieldWidth);
}

Vec3 FieldLogicModel::GetPosition(GridPoint fromPoint) const {
  const auto found = cellComponents.find(fromPoint);
  if (found == cellComponents.end()) return Vec3(0);
  return found->second->ObjectContainer().Position();
}

}  // namespace paws::merge
