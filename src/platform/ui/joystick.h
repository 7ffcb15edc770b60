#pragma once

#include "platform/scene/component.h"
#include "platform/ui/pointer.h"

namespace paws {

/// A floating stick: it shows only while a finger holds it, with its `base` where the finger went
/// down on its object's graphic and its `knob` following the drag. The keys push it too, unseen, as
/// long as a pointer could reach it.
class Joystick final : public Component, public PointerHandler, public DragHandler {
 public:
  static void Describe(Schema<Joystick>& schema);

  /// The direction of the keys held now; zero for none.
  static void SetKeys(Vec2 direction);

  /// X right and Y up, at most 1 long.
  Vec2 Input() const { return _input; }
  /// How far the pointer moves for a full push, in reference units.
  float Radius() const { return _radius; }
  bool IsTouched() const { return _grip != Grip::None; }
  Event<>& OnTouched() { return _onTouched; }

  /// Lets go: the finger or keys now down must be lifted before they push it again.
  void ResetControl();
  /// A hidden stick can still be touched, but does not show when it is.
  void SetVisible(bool visible);
  bool IsVisible() const { return _isVisible; }
  /// Whether it is drawn now: visible, and held by a finger.
  bool IsShown() const;

  bool AcceptsTaps() const override;

 private:
  enum class Grip { None, Pointer, Keys };

  void OnCreated() override;
  void OnDisabled() override;
  void OnUpdate() override;
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  bool IsReachable() const;
  void Push(Vec2 input);
  void LetGo();
  void ShowBase();

  Ref<RectTransform> _base;
  Ref<RectTransform> _knob;
  float _radius = 110;  // of the knob's travel
  Event<> _onTouched;

  Vec2 _input{0};
  Grip _grip = Grip::None;
  bool _awaitsKeyRelease = false;
  bool _isVisible = true;
};

}  // namespace paws
