/*
 * Scrolls by moving the content's anchored position along one axis. The offset is not stored but
 * read back from where the content lies, so movement from elsewhere is taken into account. While
 * dragged, the handlers place the content and OnLateUpdate measures its speed; afterwards
 * OnLateUpdate lets it glide on or springs it back within its ends.
 */
#include "platform/ui/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "platform/content/schema.h"
#include "platform/core/time.h"
#include "platform/ui/arranged.h"

namespace paws {
namespace {

// Rates are per second.
constexpr float kGlideDecay = 3;
constexpr float kSpringRate = 14;
constexpr float kVelocitySmoothing = 20;
constexpr float kRestingSpeed = 10;
/// The share of a drag past either end that the content follows.
constexpr float kOverdrag = 0.35F;
constexpr float kSnapDistance = 0.5F;

}  // namespace

void ScrollView::Describe(Schema<ScrollView>& schema) {
  schema.Field("content", &ScrollView::_content).Required();
  schema.Field("horizontal", &ScrollView::_horizontal);
  schema.Operation("ScrollTo", &ScrollView::ScrollTo);
}

float ScrollView::Offset() const {
  const Rect view = GetRect().LocalRect();
  const Rect content = _content->LocalRect();
  const Vec2 at = _content->LocalPosition();
  // Vertically, with the view's top at 300 and the content's top edge at 350, the offset is 50.
  return _horizontal ? view.min.x - (at.x + content.min.x) : at.y + content.max.y - view.max.y;
}

float ScrollView::MaxOffset() const {
  return std::max(0.0F, (_content->Size() - GetRect().Size())[_horizontal ? 0 : 1]);
}

void ScrollView::ScrollTo(float offset) {
  // The content's size must be up to date before MaxOffset limits the offset by it.
  Arranged::ArrangeAll();
  _velocity = 0;
  Place(std::clamp(offset, 0.0F, MaxOffset()));
}

void ScrollView::Reveal(const RectTransform& item) {
  Arranged::ArrangeAll();
  const Vec2 centre = GetTransform().InverseTransformPoint(item.WorldCenter());
  // An item 100 units below the centre gives -100 along the view, so the offset grows by 100 and
  // the content moves up.
  ScrollTo(Offset() - Along(centre - GetRect().LocalRect().Center()));
}

void ScrollView::OnDisabled() {
  _isDragged = false;
  _velocity = 0;
}

void ScrollView::OnLateUpdate() {
  const float seconds = Time::RealDelta();
  if (seconds <= 0) return;
  // The exponential makes the result independent of the frame rate: two short steps end where one
  // of their joint length does. At rate 14, a sixtieth of a second covers about a fifth of the
  // way.
  const auto approach = [seconds](float from, float to, float rate) {
    return glm::mix(to, from, std::exp(-rate * seconds));
  };
  const float offset = Offset();
  const float held = std::clamp(offset, 0.0F, MaxOffset());
  if (_isDragged) {
    const float speed = (offset - std::exchange(_lastOffset, offset)) / seconds;
    _velocity = approach(_velocity, speed, kVelocitySmoothing);
  } else if (std::abs(held - offset) > kSnapDistance) {
    _velocity = 0;
    const float next = approach(offset, held, kSpringRate);
    Place(std::abs(held - next) > kSnapDistance ? next : held);
  } else if (std::abs(_velocity) > kRestingSpeed) {
    // A glide may run past an end; the spring above then takes over on the next update and drops
    // the velocity.
    Place(offset + _velocity * seconds);
    _velocity = approach(_velocity, 0, kGlideDecay);
  }
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
  _isDragged = true;
  _velocity = 0;
  _lastOffset = Offset();
  // Measured from the press position, so the distance moved before the drag began is made up at
  // its first step.
  _grip = Offset() - Along(Pointer::ToLocal(GetRect(), event.pressPosition));
}

void ScrollView::OnDrag(const PointerEvent& event) {
  if (!_isDragged) return;
  const float wanted = _grip + Along(Pointer::ToLocal(GetRect(), event.position));
  // With a maximum of 500, a wanted offset of 600 places the content at 535.
  Place(glm::mix(std::clamp(wanted, 0.0F, MaxOffset()), wanted, kOverdrag));
}

void ScrollView::OnEndDrag(const PointerEvent& /*event*/) { _isDragged = false; }

float ScrollView::Along(Vec2 vector) const { return _horizontal ? -vector.x : vector.y; }

void ScrollView::Place(float offset) {
  const Vec2 direction = _horizontal ? Vec2(-1, 0) : Vec2(0, 1);
  _content->SetAnchoredPosition(_content->AnchoredPosition() + direction * (offset - Offset()));
}

}  // namespace paws
