#pragma once

#include <string>

#include "merge/board/hud/hud_targets.h"
#include "platform/core/event.h"
#include "platform/core/math.h"

namespace paws {
class Animator;
}

namespace paws::merge {

/// Where a motion goes, in world units. A jump needs none of it.
struct MoveEffectParameters {
  Vec3 fromPosition{0};
  Vec3 toPosition{0};
  /// Unless `None`, the motion ends on that target instead of `toPosition`.
  HudPanelType targetInHud = HudPanelType::None;
  /// The effect configuration to use instead of the effect's own.
  std::string overriddenName{};
};

/// A motion that the effects manager drives once a frame.
class IEffect {
 public:
  virtual ~IEffect() = default;

  virtual void Start() = 0;
  virtual void Update() = 0;
  /// False once it has finished, or its target is gone.
  virtual bool Started() const = 0;
};

/// Runs from progress 0 to 1 on scaled time, with the target's animator paused. It then calls back
/// once; if the target is destroyed first, it ends without a call.
class BaseEffect : public IEffect {
 public:
  virtual void Setup(Transform& target, const MoveEffectParameters& parameters,
                     Delegate<> finished);

  void Start() final;
  void Update() final;
  bool Started() const final { return _started; }

 protected:
  /// Seconds.
  virtual float Duration() const = 0;
  /// `progress` may pass 1 in the last frame.
  virtual void Apply(Transform& target, float progress) const = 0;
  /// Leaves the target as it should stay.
  virtual void Land(Transform& /*target*/) const {}

 private:
  void Finish();

  Ref<Transform> _target;
  Ref<Animator> _animator;
  Delegate<> _finishedCallback;
  float _progress = 0;
  bool _started = false;
};

}  // namespace paws::merge
