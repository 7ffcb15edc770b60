/*
 * Runs timed changes of values from one list that advances at the Tweens stage of the main loop.
 * Most makers give a tween a closure in two steps: `begin` reads the start value when the tween
 * first shows, and returns the `apply` that writes each value. Option methods change the shared
 * state and return the handle for chaining. Tweens that have ended or lost their owner leave the
 * list after its next pass.
 */
#include "platform/animation/tween.h"

#include <cmath>

#include "platform/core/immortal.h"
#include "platform/core/time.h"
#include "platform/scene/main_loop.h"

namespace paws {

struct TweenState final : Tracked {
  using Apply = std::function<void(float)>;

  Ref<const Tracked> owner;
  Ref<const SceneObject> object;
  std::function<Apply()> begin;
  Apply apply;
  std::vector<Delegate<>> callbacks;
  Easing easing = Easing::Linear;
  Curve curve;
  double seconds = 0;
  /// Negative during the delay.
  double elapsed = 0;
  int64_t madeInFrame = Time::Frame();
  bool realTime = false;
  bool loops = false;
  bool yoyo = false;
  bool ended = false;

  bool IsActive() const { return !ended && owner; }

  void Show(float progress) {
    // `begin` is emptied as it is called, so the start value is read once, at the first showing
    // and not when the tween is made.
    if (begin) apply = std::exchange(begin, {})();
    if (apply) apply(curve.keys.empty() ? Ease(easing, progress) : curve.Evaluate(progress));
  }

  void Complete() {
    // Set first, so that a callback calling Complete on this tween does nothing. The callbacks are
    // moved out below, so one of them can call Then without disturbing the loop.
    ended = true;
    Show(1);
    for (const Delegate<>& callback : std::exchange(callbacks, {})) callback();
  }

  void Advance() {
    constexpr double kTolerance = 1e-5;
    elapsed += realTime ? Time::RealDelta() : Time::Delta();
    if (elapsed < 0) return;
    if (loops && seconds > 0) {
      // With 2 seconds and 3 elapsed the quotient is 1.5: a yoyo shows 2 - 1.5 = 0.5 on its way
      // back, a plain loop 0.5 of its second run. This branch does not call Complete, so a loop's
      // callbacks wait for an explicit call.
      const double phase = std::fmod(elapsed / seconds, yoyo ? 2 : 1);
      Show(static_cast<float>(phase > 1 ? 2 - phase : phase));
    } else if (elapsed + kTolerance >= seconds) {
      Complete();
    } else {
      Show(static_cast<float>(elapsed / seconds));
    }
  }
};

namespace {

struct TweenList {
  TweenList() { MainLoop::At(Stage::Tweens).Add(this, &TweenList::Advance); }

  void Advance() {
    // A tween's closure or callback may start other tweens and so reallocate the list. The index
    // and the fixed count allow for that, and `tween` stays valid because the list holds pointers.
    for (size_t i = 0, count = all.size(); i < count; ++i) {
      TweenState& tween = *all[i];
      if (!tween.IsActive() || tween.madeInFrame == Time::Frame()) continue;
      try {
        tween.Advance();
      } catch (...) {
        LogCurrentException(tween.object);
        tween.ended = true;
      }
    }
    std::erase_if(all, [](const auto& tween) { return !tween->IsActive(); });
  }

  std::vector<std::unique_ptr<TweenState>> all;
};

auto& Tweens() { return Immortal<TweenList>().all; }

const SceneObject* ObjectOf(const Tracked* owner) {
  if (const auto* transform = dynamic_cast<const Transform*>(owner)) return &transform->Object();
  if (const auto* component = dynamic_cast<const Component*>(owner)) return &component->Object();
  return dynamic_cast<const SceneObject*>(owner);
}

/// Mixes one property of `target` from what it is when the tween begins.
template <class Target, class Value, class Getter, class Setter>
auto Towards(Target& target, Value to, Getter get, Setter set) {
  // The target is captured by reference, so the closures may run only while it lives; IsActive
  // checks the owner before each advance.
  return [&target, to, get, set] {
    return [&target, to, set, from = (target.*get)()](float t) {
      (target.*set)(glm::mix(from, to, t));
    };
  };
}

// The added height is 0 at both ends: with a height of 2, `t` = 0.25 adds 1.5 and `t` = 0.5 adds
// the full 2.
Vec3 OnArc(Vec3 from, Vec3 to, float height, float t) {
  return glm::mix(from, to, t) + kUp * (4 * height * t * (1 - t));
}

}  // namespace

Tween Tween::Start(const Tracked* owner, float seconds, std::function<TweenState::Apply()> begin) {
  TweenState& state = *Tweens().emplace_back(std::make_unique<TweenState>());
  state.owner = owner;
  state.object = ObjectOf(owner);
  state.seconds = seconds;
  state.begin = std::move(begin);
  return Tween(&state);
}

Tween Tween::Move(Ref<Transform> target, Vec3 to, float seconds) {
  return Start(target, seconds,
               Towards(*target, to, &Transform::Position, &Transform::SetPosition));
}

Tween Tween::MoveLocal(Ref<Transform> target, Vec3 to, float seconds) {
  return Start(target, seconds,
               Towards(*target, to, &Transform::LocalPosition, &Transform::SetLocalPosition));
}

Tween Tween::MoveAnchored(Ref<RectTransform> target, Vec2 to, float seconds) {
  return Start(
      target, seconds,
      Towards(*target, to, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition));
}

Tween Tween::Jump(Ref<Transform> target, Vec3 to, float height, float seconds) {
  return JumpTo(target, nullptr, to, height, seconds);
}

Tween Tween::JumpTo(Ref<Transform> target, Ref<Transform> goal, Vec3 offset, float height,
                    float seconds) {
  // Read now, so that there is a place to land if the goal is gone before the tween first shows.
  // Without a goal this is 0, and the offset alone is the destination.
  const Vec3 firstSeen = goal ? goal->Position() : Vec3(0);
  return Start(&*target, seconds, [=] {
    return [=, from = target->Position(), lastSeen = firstSeen](float t) mutable {
      if (goal) lastSeen = goal->Position();
      target->SetPosition(OnArc(from, lastSeen + offset, height, t));
    };
  });
}

Tween Tween::Rotate(Ref<Transform> target, Vec3 to, float seconds) {
  return Start(&*target, seconds, [target, goal = FromEuler(to)] {
    return [=, from = target->LocalRotation()](float t) {
      target->SetLocalRotation(glm::normalize(glm::slerp(from, goal, t)));
    };
  });
}

Tween Tween::Scale(Ref<Transform> target, Vec3 to, float seconds) {
  void (Transform::*set)(Vec3) = &Transform::SetLocalScale;
  return Start(target, seconds, Towards(*target, to, &Transform::LocalScale, set));
}

Tween Tween::Scale(Ref<Transform> target, float to, float seconds) {
  return Scale(target, Vec3(to), seconds);
}

Tween Tween::Tint(Ref<Component> target, Color to, float seconds) {
  // The reference cast throws std::bad_cast during the call to Tint, not at the first showing, if
  // the component is not Tintable.
  return Start(target, seconds, [&tinted = dynamic_cast<Tintable&>(*target), to] {
    return [&tinted, to, from = tinted.GetColor()](float t) { tinted.SetColor(Mix(from, to, t)); };
  });
}

Tween Tween::Value(const Tracked* owner, float from, float to, float seconds,
                   std::function<void(float)> apply) {
  const Tween tween = Start(owner, seconds, {});
  if (apply) {
    tween._state->apply = [=, apply = std::move(apply)](float t) { apply(glm::mix(from, to, t)); };
  }
  return tween;
}

// Only marks the tweens, so it can be called from inside the list's own loop. Their callbacks do
// not run.
void Tween::KillAll(const Tracked* owner) {
  for (const auto& tween : Tweens()) tween->ended |= tween->owner.Get() == owner;
}

void Tween::KillAllWithin(const SceneObject& root) {
  for (const auto& tween : Tweens()) tween->ended |= tween->object && tween->object->IsWithin(root);
}

Tween Tween::Ease(Easing easing) const {
  if (_state) _state->easing = easing;
  return *this;
}

Tween Tween::Ease(Curve curve) const {
  if (_state) _state->curve = std::move(curve);
  return *this;
}

// Replaces the elapsed time. After a delay of 0.5, steps of 0.2 lead to -0.3, -0.1 and 0.1, and
// the third is the first to show.
Tween Tween::Delay(float seconds) const {
  if (_state) _state->elapsed = -seconds;
  return *this;
}

Tween Tween::RealTime() const {
  if (_state) _state->realTime = true;
  return *this;
}

Tween Tween::Loop(bool yoyo) const {
  if (_state) {
    _state->loops = true;
    _state->yoyo = yoyo;
  }
  return *this;
}

Tween Tween::Then(Delegate<> callback) const {
  if (_state) _state->callbacks.push_back(std::move(callback));
  return *this;
}

bool Tween::IsActive() const { return _state && _state->IsActive(); }

void Tween::Kill() const {
  if (_state) _state->ended = true;
}

// Shows the end value even during a delay or a loop and then runs the callbacks, whereas Kill
// leaves the value where it is and runs none.
void Tween::Complete() const {
  if (IsActive()) _state->Complete();
}

}  // namespace paws
