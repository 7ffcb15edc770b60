/*
 * Keeps an element's record, model and view in step. Update takes a new record, copies its point
 * and lock to the model and the view, then raises the view's reset event, which brings _state back
 * to Idle. Activate and Remove both drop the selection before they touch the object.
 */
#include "merge/board/elements/field_element_presenter.h"

#include <fmt/core.h>

#include "framework/helpers/rect_transform_extensions.h"
#include "platform/ui/canvas.h"

namespace paws::merge {

void FieldElementPresenter::OnInitialize(FieldElementView& view) {
  view.resetStateEvent.Add(this, [this] { _state = FieldElementState::Idle; });
  view.AnimationController().Initialize(*this);
}

void FieldElementPresenter::Update(FieldElementPtr fieldElement) {
  _fieldElement = std::move(fieldElement);
  // The record must already be stored, because SetPoint reads the name from it.
  SetPoint(_fieldElement->Point());
  SetLock(_fieldElement->infoParameters.isBlocked);
  View().ResetState();
}

void FieldElementPresenter::Activate(bool isActive) {
  Select(false);
  View().Object().SetActive(isActive);
}

void FieldElementPresenter::Remove() {
  Select(false);
  View().Object().Destroy();
}

void FieldElementPresenter::SetParent(SceneObject& parent) {
  View().Object().SetParent(&parent, false);
  RectTransformExtensions::Stretch(GetTransform());
  GetTransform().SetLocalScale(1);
  ResetPosition();
}

void FieldElementPresenter::ResetPosition() { GetTransform().SetLocalPosition(Vec3(0)); }

void FieldElementPresenter::SetPoint(GridPoint point) {
  Model().point = point;
  // An element "Cat" at column 2, row 3 gets the name "[2, 3] Cat".
  View().Object().SetName(
      fmt::format("[{0}, {1}] {2}", point.x, point.y, _fieldElement->infoParameters.name));
}

void FieldElementPresenter::SetLock(bool block) {
  Model().isLocked = block;
  View().Lock(block);
}

void FieldElementPresenter::SetState(FieldElementState state) {
  _state = state;
  View().AnimationController().SetState(state);
}

void FieldElementPresenter::SetDragged(bool dragged) const {
  View().SetRaised(dragged);
  // With its raycaster off, the dragged element does not catch the pointer in place of what lies
  // beneath.
  View().Object().Require<GraphicRaycaster>().SetEnabled(!dragged);
}

}  // namespace paws::merge
