/*
 * Reaches the components on the element's object and sets its drawing order. The schema marks the
 * three child objects as required, and the methods that use them do not check for null.
 */
#include "merge/board/elements/field_element_view.h"

#include "framework/animation/animation_controller.h"
#include "platform/content/schema.h"
#include "platform/ui/canvas.h"

namespace paws::merge {
namespace {

// A raised element, at 2, is drawn over those resting at 1.
constexpr int kRestingOrder = 1;
constexpr int kRaisedOrder = 2;

}  // namespace

void FieldElementView::Describe(Schema<FieldElementView>& schema) {
  schema.Field("iconContainer", &FieldElementView::_iconContainer).Required();
  schema.Field("blocker", &FieldElementView::_blocker).Required();
  schema.Field("tutorial", &FieldElementView::_tutorial).Required();
}

Canvas& FieldElementView::GetCanvas() const { return Object().Require<Canvas>(); }

IAnimationController& FieldElementView::AnimationController() const {
  return Object().Require<IAnimationController>();
}

void FieldElementView::SetRaised(bool raised) const {
  GetCanvas().SetSortingOrder(raised ? kRaisedOrder : kRestingOrder);
}

}  // namespace paws::merge
