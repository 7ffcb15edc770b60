/*
 * Builds one cell per grid point, then answers the board's messages by replacing, exchanging or
 * animating the views attached to those cells. The cells and the layout live in the shared
 * FieldLogicModel, where BuildGrid writes them, so a handler can look a cell up only after the
 * grid is built. Handlers that need a new view get it from Place, which takes the cell from the
 * element's own position. Flights and jumps start from a view that is already on its cell, and
 * finish by resetting its position.
 */
#include "merge/board/field/field_presenter.h"

#include <fmt/core.h>

#include "framework/messages/message_bus.h"
#include "merge/board/effects/effects_factory.h"
#include "merge/board/effects/motion_effects.h"
#include "merge/board/elements/field_element_presenter.h"
#include "merge/board/factories/field_element_visual_factory.h"
#include "merge/board/factories/field_factory.h"
#include "merge/board/field/field_cell_component.h"
#include "merge/board/field/field_logic_model.h"
#include "merge/board/field/grid_layout_plan.h"
#include "platform/content/schema.h"

namespace paws::merge {
namespace {

// The view is detached before it is removed, so the cell no longer holds it while it goes away. An
// empty cell yields null and is left as it is.
void ClearCell(FieldCellComponent& cell) {
  if (IFieldElementPresenter* presenter = cell.DetachObject()) presenter->Remove();
}

/// A motion ends where the cell was when it began; the window may have changed shape since.
Delegate<> Settle(IFieldElementPresenter& presenter) {
  return {&presenter, &IFieldElementPresenter::ResetPosition};
}

}  // namespace

void FieldView::Describe(Schema<FieldView>& schema) {
  schema.Field("cellsContainer", &FieldView::_cellsContainer).Required();
  schema.Field("cellSpacing", &FieldView::_cellSpacing).AtLeast(0);
  schema.Field("board", &FieldView::_board);
  schema.Field("boardMargin", &FieldView::_boardMargin);
}

void FieldView::FrameGrid(Vec2 gridSize) const {
  // A grid of 500 by 700 with a margin of 40 by 40 gets a frame of 540 by 740. The frame is
  // optional in the schema, hence the test.
  if (_board) _board->SetSize(gridSize + _boardMargin);
}

void FieldPresenter::Initialize() {
  Injector()(_field, _visualFactory, _messageBus, _effectsFactory);
  _messageBus->AddListener(this, &FieldPresenter::OnSelected);
  _messageBus->AddListener(this, &FieldPresenter::OnResetSelection);
  _messageBus->AddListener(this, &FieldPresenter::OnMerge);
  _messageBus->AddListener(this, &FieldPresenter::OnSplit);
  _messageBus->AddListener(this, &FieldPresenter::OnUnlock);
  _messageBus->AddListener(this, &FieldPresenter::OnResetPosition);
  _messageBus->AddListener(this, &FieldPresenter::OnSwap);
  _messageBus->AddListener(this, &FieldPresenter::OnCreate);
  _messageBus->AddListener(this, &FieldPresenter::OnRemove);
  // Comes last because it needs the injected services, and because Place, which it calls for
  // elements already on the board, uses the visual factory.
  BuildGrid();
}

void FieldPresenter::BuildGrid() {
  RectTransform& container = View().CellsContainer();
  // The plan takes columns before rows, the reverse of GridPoint::Create. Swapping the two would
  // still compile, but would misplace the cells of any board that is not square.
  const GridLayoutPlan plan(container.Size(), _field->fieldWidth, _field->fieldHeight,
                            View().CellSpacing());
  _field->fieldRect = container.LocalRect();
  _field->cellSize = plan.cellSize;
  _field->positionOffset = plan.offset;
  _field->cellSpacing = plan.spacing;
  View().FrameGrid(plan.gridSize);

  auto* factory = DiContainer::Get<IFieldFactory>();
  for (int row = 0; row < _field->fieldHeight; ++row) {
    for (int column = 0; column < _field->fieldWidth; ++column) {
      const GridPoint point = GridPoint::Create(row, column);
      const Ref<FieldCellComponent> cell = factory->CreateFieldCell(container.Object(), point);
      RectTransform& rect = cell->GetRect();
      // With the pivot in the lower left corner, the anchored position is that corner, which is
      // what CornerOf returns.
      rect.SetPivot(Vec2(0));
      rect.SetSize(Vec2(plan.cellSize));
      rect.SetAnchoredPosition(plan.CornerOf(point));
      cell->Object().SetName(fmt::format("FieldCell [{0}, {1}]", row, column));
      // The cell must be in the map before Place runs, since Place finds it there through Cell.
      _field->cellComponents[point] = cell;
      // Elements that were on the board before the grid existed get their views here, not through
      // OnCreate.
      if (const FieldElementPtr element = _field->ElementAt(point)) Place(element);
    }
  }
}

void FieldPresenter::OnMerge(const MergeElementsMessage& message) {
  Cell(message.newElement->Point()).ParticleMerge();
  FieldCellComponent::Tutorial();
  // Place removes any view that the cell still holds, so the merged element takes over the cell
  // alone.
  IFieldElementPresenter& merged = Place(message.newElement);
  merged.Select(true);
  // The player's merge chose it, as a first tap would have: the next tap acts on it.
  merged.GetModel().clicksCount = 1;
}

void FieldPresenter::OnSplit(const SplitElementMessage& message) {
  _messageBus->Fire<ResetHintsMessage>();
  IFieldElementPresenter& staying = Place(message.splitElement1);
  // The second half flies out of the first one's resting place. That position is read before the
  // jump below is started on the first half.
  FlyIn(Place(message.splitElement2), staying.GetTransform().Position());
  _effectsFactory->CreateEffect<JumpEffectWithPresenter>(staying, {}, Settle(staying));
}

void FieldPresenter::OnUnlock(const UnlockElementMessage& message) {
  // Cell throws for a point that has no cell, so an element that lies outside the board is dropped
  // here first.
  if (!_field->Contains(message.element->Point())) return;
  FieldCellComponent& cell = Cell(message.element->Point());
  if (IFieldElementPresenter* presenter = cell.FieldElementPresenter()) presenter->SetLock(false);
}

void FieldPresenter::OnResetPosition(const ResetPositionMessage& message) {
  if (IFieldElementPresenter* presenter = Cell(message.from).FieldElementPresenter()) {
    presenter->ResetPosition();
    presenter->Select(true);
  }
}

// Moves the two existing views between the cells and creates none. The cell at message.from must
// hold a view, because the dragged one is used without a test.
void FieldPresenter::OnSwap(const SwapElementsMessage& message) {
  FieldCellComponent& from = Cell(message.from);
  FieldCellComponent& to = Cell(message.to);
  const Ref<IFieldElementPresenter> dragged = from.DetachObject();
  // The dragged view is already out, so its cell is free to take the other one. If the target cell
  // was empty, its detach gives null and that null is what is attached here.
  from.AttachObject(to.DetachObject());
  to.AttachObject(dragged);
  // A flick also counts as a tap, which has selected it on its old cell: announce the new one.
  dragged->Select(false);
  dragged->Select(true);
}

void FieldPresenter::OnCreate(const CreateElementMessage& message) {
  IFieldElementPresenter& presenter = Place(message.newElement);
  // Without a start position the view simply appears on its cell.
  if (message.fromPosition) FlyIn(presenter, *message.fromPosition);
}

void FieldPresenter::OnRemove(const RemoveElementMessage& message) {
  FieldCellComponent& cell = Cell(message.removeAtPoint);
  // A cell without a view gets no particles either, and its selector stays as it is.
  if (cell.FieldElementPresenter() == nullptr) return;
  cell.ToggleSelector(false);
  ClearCell(cell);
  cell.ParticleRemove();
}

// The lookup throws std::out_of_range for a point with no cell, where operator[] would insert a
// null entry into the shared map.
FieldCellComponent& FieldPresenter::Cell(GridPoint point) const {
  return *_field->cellComponents.at(point);
}

// Visits every cell, so selecting one also deselects the rest. A point that matches no cell
// switches all the selectors off.
void FieldPresenter::MoveSelection(GridPoint point) const {
  for (const auto& [cellPoint, cell] : _field->cellComponents) {
    cell->ToggleSelector(cellPoint == point);
  }
}

// The element's position must already be the new one when this is called, as it alone decides the
// cell.
IFieldElementPresenter& FieldPresenter::Place(const FieldElementPtr& element) const {
  FieldCellComponent& cell = Cell(element->Point());
  ClearCell(cell);
  IFieldElementPresenter& presenter =
      _visualFactory->CreateFieldElement(element, cell.ObjectContainer().Object());
  cell.AttachObject(&presenter);
  return presenter;
}

// The destination is wherever the view stands at the time of the call, so it has to be placed on
// its cell first.
void FieldPresenter::FlyIn(IFieldElementPresenter& presenter, Vec3 from) const {
  _effectsFactory->CreateEffect<MoveEffectWithPresenter>(
      presenter, {.fromPosition = from, .toPosition = presenter.GetTransform().Position()},
      Settle(presenter));
}

}  // namespace paws::merge
