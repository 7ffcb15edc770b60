/*
 * Turns a finger's drag or the held keys into a vector at most 1 long. The grip tells which source
 * has the stick: pointer events claim it at once, even from the keys, while OnUpdate lets the keys
 * in only when no pointer holds it. ShowBase derives the base's active state from the grip and the
 * visible flag, so it has to run after either changes in a way that affects it.
 */
#include "platform/ui/joystick.h"

#include <algorithm>
#include <array>

#include "platform/content/schema.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_node.h"

namespace paws {
namespace {

// One value shared by all sticks, which stays in force until the next SetKeys.
Vec2 heldKeys{0};

// Scales (3, 4) down to (0.6, 0.8), but divides shorter vectors by 1, so a gentle push and zero
// stay as they are.
Vec2 AtMostUnit(Vec2 vector) { return vector / std::max(1.0F, glm::length(vector)); }

}  // namespace

void Joystick::Describe(Schema<Joystick>& schema) {
  schema.Field("base", &Joystick::_base).Required();
  schema.Field("knob", &Joystick::_knob).Required();
  schema.Field("radius", &Joystick::_radius).Positive();
}

void Joystick::SetKeys(Vec2 direction) { heldKeys = direction; }

void Joystick::ResetControl() {
  // Without this flag, keys still down would take the stick back on the next update.
  _awaitsKeyRelease = heldKeys != Vec2(0);
  LetGo();
}

void Joystick::SetVisible(bool visible) {
  _isVisible = visible;
  ShowBase();
}

bool Joystick::IsShown() const { return _base->Object().ActiveSelf(); }

bool Joystick::AcceptsTaps() const { return CanvasGroup::AllowsInteraction(Object()); }

void Joystick::OnCreated() { ShowBase(); }

void Joystick::OnDisabled() { LetGo(); }

void Joystick::OnUpdate() {
  if (heldKeys == Vec2(0)) _awaitsKeyRelease = false;
  if (_grip == Grip::Pointer) {
    // After this, further drags are ignored until a new press, since OnDrag checks the grip.
    if (!AcceptsTaps()) LetGo();
  } else if (heldKeys != Vec2(0) && !_awaitsKeyRelease && AcceptsTaps() && IsReachable()) {
    Push(heldKeys);
    // The exchange yields the former grip, so holding the keys raises the event only on the update
    // that takes hold.
    if (std::exchange(_grip, Grip::Keys) == Grip::None) _onTouched.Raise();
  } else if (_grip == Grip::Keys) {
    LetGo();
  }
}

void Joystick::OnPointerDown(const PointerEvent& event) {
  if (!AcceptsTaps()) return;
  _grip = Grip::Pointer;
  _base->SetLocalPosition({Pointer::ToLocal(GetRect(), event.position), 0});
  Push(Vec2(0));
  ShowBase();
  _onTouched.Raise();
}

void Joystick::OnPointerUp(const PointerEvent& /*event*/) {
  if (_grip == Grip::Pointer) LetGo();
}

void Joystick::OnDrag(const PointerEvent& event) {
  // Measured from the base, which was moved to the finger on the press: with a radius of 110, a
  // drag of 55 to the right gives (0.5, 0).
  if (_grip == Grip::Pointer) Push(Pointer::ToLocal(*_base, event.position) / _radius);
}

bool Joystick::IsReachable() const {
  // A button or a sheet may cover part of it; a modal backdrop covers all of these.
  static constexpr std::array<Vec2, 3> kProbes{{{0.5F, 0.5F}, {0.5F, 0.8F}, {0.5F, 0.2F}}};
  const Canvas* root = Canvas::RootOf(Object());
  if (root == nullptr) return false;
  const Rect area = ScreenBounds(*root, GetRect());
  return std::ranges::any_of(kProbes, [&](Vec2 probe) {
    return Pointer::TargetAt(glm::mix(area.min, area.max, probe)) == &Object();
  });
}

void Joystick::Push(Vec2 input) {
  _input = AtMostUnit(input);
  if (_knob) _knob->SetAnchoredPosition(_input * _radius);
}

void Joystick::LetGo() {
  if (std::exchange(_grip, Grip::None) == Grip::None) return;
  Push(Vec2(0));
  ShowBase();
}

void Joystick::ShowBase() {
  if (_base) _base->Object().SetActive(_isVisible && _grip == Grip::Pointer);
}

}  // namespace paws
