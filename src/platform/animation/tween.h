#pragma once

#include <functional>

#include "platform/animation/curve.h"
#include "platform/animation/easing.h"
#include "platform/core/event.h"
#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace paws {

struct TweenState;

/// A running animation of one value, or a delayed call; safe to keep after it has ended. It is tied
/// to an owner: it outlives the owner's deactivation and is dropped with its destruction. Start
/// values are taken when it begins to move. Linear and on scaled time unless told otherwise:
///
///     Tween::Scale(&GetTransform(), 1.0F, 0.2F).Ease(Easing::BackOut).Then(this, &Pad::Shown);
class Tween {
 public:
  Tween() = default;

  static Tween Move(Ref<Transform> target, Vec3 to, float seconds);
  static Tween MoveLocal(Ref<Transform> target, Vec3 to, float seconds);
  static Tween MoveAnchored(Ref<RectTransform> target, Vec2 to, float seconds);
  /// Along an arc that rises `height` above the straight line.
  static Tween Jump(Ref<Transform> target, Vec3 to, float height, float seconds);
  /// The same towards something that moves; `offset` is in world units. Should that be destroyed,
  /// the flight ends where it last was.
  static Tween JumpTo(Ref<Transform> target, Ref<Transform> goal, Vec3 offset, float height,
                      float seconds);
  /// To a local rotation in degrees, the short way round.
  static Tween Rotate(Ref<Transform> target, Vec3 to, float seconds);
  static Tween Scale(Ref<Transform> target, Vec3 to, float seconds);
  static Tween Scale(Ref<Transform> target, float to, float seconds);
  /// `target` must be `Tintable`.
  static Tween Tint(Ref<Component> target, Color to, float seconds);
  /// Calls `apply` every frame with a value on the way from `from` to `to`.
  static Tween Value(const Tracked* owner, float from, float to, float seconds,
                     std::function<void(float)> apply);

  /// Calls a method of `owner`, or a lambda, after `seconds`; with 0, in the next frame.
  template <class Owner, class Callback>
  static Tween After(Owner* owner, float seconds, Callback callback) {
    return Value(owner, 0, 1, seconds, {}).Then(owner, std::move(callback));
  }

  /// Drops the tweens and delayed calls of `owner`.
  static void KillAll(const Tracked* owner);
  /// Drops those of an object, its components and everything under it.
  static void KillAllWithin(const SceneObject& root);

  Tween Ease(Easing easing) const;
  Tween Ease(Curve curve) const;
  Tween Delay(float seconds) const;
  /// Runs on real time, as interface feedback should.
  Tween RealTime() const;
  /// Never ends: starts over, or with `yoyo` runs back and forth.
  Tween Loop(bool yoyo = false) const;
  /// Adds a callback for its end. A tween that is killed or dropped calls none.
  Tween Then(Delegate<> callback) const;
  template <class Owner, class Callback>
  Tween Then(Owner* owner, Callback callback) const {
    return Then(Delegate<>(owner, std::move(callback)));
  }

  bool IsActive() const;
  /// Stops it where it is.
  void Kill() const;
  /// Jumps to its end and calls its callbacks.
  void Complete() const;

 private:
  explicit Tween(Ref<TweenState> state) : _state(state) {}
  /// `begin` runs when the tween starts to move, and gives what applies the eased progress.
  static Tween Start(const Tracked* owner, float seconds,
                     std::function<std::function<void(float)>()> begin);

  Ref<TweenState> _state;
};

}  // namespace paws
