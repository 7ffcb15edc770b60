#pragma once

#include "platform/core/math.h"
#include "platform/core/ref.h"

namespace paws {

class RectTransform;
class SceneObject;

/// Points are screen pixels, from the lower left corner.
struct PointerEvent {
  Vec2 position{0};
  Vec2 pressPosition{0};
  /// The topmost graphic's object under the pointer now, if any.
  Ref<SceneObject> hit;
};

/// A component that hears presses on the graphics at or below its object, unless a nearer one does.
/// It keeps the release, wherever that happens.
class PointerHandler {
 public:
  virtual void OnPointerDown(const PointerEvent& /*event*/) {}
  /// Also when a drag handler on another object takes the pointer over.
  virtual void OnPointerUp(const PointerEvent& /*event*/) {}
  /// After the release, if that was on the same object and no drag began.
  virtual void OnPointerClick(const PointerEvent& /*event*/) {}
  /// False while it would ignore a tap.
  virtual bool AcceptsTaps() const { return true; }

 protected:
  ~PointerHandler() = default;
};

/// The same for a press that moves past a threshold. The end of a drag comes after `OnPointerUp`.
class DragHandler {
 public:
  /// False while the pointer should pass on to the object's ancestors, as if it had no handler.
  virtual bool WantsPointer() const { return true; }
  virtual void OnBeginDrag(const PointerEvent& /*event*/) {}
  virtual void OnDrag(const PointerEvent& /*event*/) {}
  virtual void OnEndDrag(const PointerEvent& /*event*/) {}

 protected:
  ~DragHandler() = default;
};

/// The one pointer, mouse or finger. Handlers are called before these return.
class Pointer {
 public:
  /// In reference units.
  static constexpr float kDragThreshold = 20;

  static void Press(Vec2 position);
  static void Move(Vec2 position);
  static void Release(Vec2 position);
  /// Turns the wheel over `position`; positive notches scroll towards the start of a list.
  static void Scroll(Vec2 position, float notches);

  static bool IsPressed();
  static Vec2 Position();
  /// The object of the topmost graphic at a screen point, or null.
  static SceneObject* HitTest(Vec2 position);
  /// The object whose handlers a press at that point would reach, or null.
  static SceneObject* TargetAt(Vec2 position);
  /// The same for a press on `object`.
  static SceneObject* TargetOf(SceneObject& object);
  /// A screen point in the space of a rectangle on a screen canvas.
  static Vec2 ToLocal(const RectTransform& rect, Vec2 position);
};

}  // namespace paws
