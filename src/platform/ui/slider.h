#pragma once

#include "platform/scene/component.h"
#include "platform/ui/pointer.h"

namespace paws {

/// A value in a range, shown by stretching `fill` over its parent from the left. It is a progress
/// bar unless it is `interactable`.
class Slider final : public Component, public PointerHandler, public DragHandler {
 public:
  static void Describe(Schema<Slider>& schema);

  float Value() const { return _value; }
  /// Held within the range.
  void SetValue(float value);
  float MaxValue() const { return _maxValue; }
  void SetRange(float min, float max);

  bool AcceptsTaps() const override;
  bool WantsPointer() const override { return _interactable; }

 private:
  void OnEnabled() override;
  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void Show();

  float _value = 0;
  float _minValue = 0;
  float _maxValue = 1;
  bool _interactable = false;
  Ref<RectTransform> _fill;
};

}  // namespace paws
