#pragma once

#include <optional>
#include <vector>

#include "platform/animation/tween.h"
#include "platform/content/scene_event.h"
#include "platform/scene/component.h"
#include "platform/ui/pointer.h"

namespace paws {

/// Takes taps on the graphics at and below its object, and squashes while it is pressed.
class Button final : public Component, public PointerHandler {
 public:
  static void Describe(Schema<Button>& schema);
  ~Button() override;

  /// Every button that is active and enabled, in no particular order.
  static const std::vector<Button*>& Enabled();

  /// A button has no sound of its own: whatever handles its click plays one if it has one.
  SceneEvent& OnClick() { return _onClick; }

  bool Interactable() const { return _interactable; }
  /// While off it ignores taps, and its own graphic shows `disabledColor` if it has one.
  void SetInteractable(bool interactable);

  /// As a tap would: does nothing unless it accepts one.
  void Click();
  bool AcceptsTaps() const override;

 private:
  void OnEnabled() override;
  void OnDisabled() override;
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerClick(const PointerEvent& event) override;

  SceneEvent _onClick;
  bool _interactable = true;
  bool _squash = true;
  std::optional<Color> _disabledColor;
  std::optional<Vec3> _restScale;  // set while it is squashed or springing back
  Tween _motion;
};

}  // namespace paws
