/*
 * Keeps a value within a range and shows its share by moving the right anchor of the fill. Pointer
 * input, range changes and enabling all pass through SetValue, which clamps the value and then
 * redraws.
 */
#include "platform/ui/slider.h"

#include <algorithm>

#include "platform/content/schema.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"

namespace paws {

void Slider::Describe(Schema<Slider>& schema) {
  schema.Field("value", &Slider::_value);
  schema.Field("minValue", &Slider::_minValue);
  schema.Field("maxValue", &Slider::_maxValue);
  schema.Field("interactable", &Slider::_interactable);
  schema.Field("fill", &Slider::_fill);
  schema.Check([](const Slider& slider) { return slider._maxValue >= slider._minValue; },
               "maxValue must not be below minValue");
}

void Slider::SetValue(float value) {
  _value = std::clamp(value, _minValue, _maxValue);
  Show();
}

void Slider::SetRange(float min, float max) {
  _minValue = min;
  // A maximum below the minimum is raised to it, as std::clamp needs ordered bounds. The value is
  // then fitted to the new range.
  _maxValue = std::max(min, max);
  SetValue(_value);
}

bool Slider::AcceptsTaps() const {
  return _interactable && CanvasGroup::AllowsInteraction(Object());
}

// Values set through the schema fields are not clamped until this runs.
void Slider::OnEnabled() { SetValue(_value); }

void Slider::OnPointerDown(const PointerEvent& event) { OnDrag(event); }

void Slider::OnDrag(const PointerEvent& event) {
  const Rect rect = GetRect().LocalRect();
  if (!AcceptsTaps() || rect.Size().x <= 0) return;
  const float share = (Pointer::ToLocal(GetRect(), event.position).x - rect.min.x) / rect.Size().x;
  // The pointer may leave the track during a drag. On a range of 0 to 10, a share of 1.25 gives
  // 12.5, which SetValue cuts to 10.
  SetValue(glm::mix(_minValue, _maxValue, share));
}

void Slider::Show() {
  if (!_fill) return;
  const float range = _maxValue - _minValue;
  // A range of no length shows an empty fill instead of dividing by zero.
  const float share = range > 0 ? (_value - _minValue) / range : 0;
  Vec2 corner(share, 1);
  if (auto* image = _fill->Object().Get<Image>()) {
    // A fill shorter than it is thick would lose its round end, so that much of it is cut instead.
    const Vec2 track = _fill->Object().Parent()->GetRect().Size();
    // On a track of 200 by 20, a share of 0.05 stretches the fill to 0.1 and shows half of the
    // image, which again makes 0.05.
    if (track.x > track.y) corner.x = std::max(share, track.y / track.x);
    image->SetFillAmount(corner.x > 0 ? share / corner.x : 0);
  }
  if (corner != _fill->AnchorMax()) _fill->SetAnchors(Vec2(0), corner);
}

}  // namespace paws
