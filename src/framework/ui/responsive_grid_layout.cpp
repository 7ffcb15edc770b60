/*
 * Derives the side of a grid's square cells from the parent's width, on creation and at each later
 * `Arrange`, which returns true only when the size changed.
 */
#include "framework/ui/responsive_grid_layout.h"

#include "platform/ui/layout.h"

namespace paws {

void ResponsiveGridLayout::OnCreated() {
  _gridLayout = &Object().Require<GridLayout>();
  Arrange();
}

bool ResponsiveGridLayout::Arrange() {
  const SceneObject* parent = Object().Parent();
  const auto columns = static_cast<float>(_gridLayout->Columns());
  if (parent == nullptr || !parent->HasRect() || columns < 1) return false;
  const Vec4 padding = _gridLayout->Padding();
  // A parent 330 wide, x and z padding of 10, spacing 20 and 3 columns: gaps are 60, cells 90.
  const float gaps = padding.x + padding.z + _gridLayout->Spacing().x * (columns - 1);
  const Vec2 cellSize((parent->GetRect().Size().x - gaps) / columns);
  if (cellSize == _gridLayout->CellSize()) return false;
  _gridLayout->SetCellSize(cellSize);
  return true;
}

}  // namespace paws
