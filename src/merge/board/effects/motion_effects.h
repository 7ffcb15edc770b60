#pragma once

#include <memory>

#include "merge/board/effects/effect.h"
#include "platform/animation/curve.h"

namespace paws::merge {

class IFieldElementPresenter;
struct JumpEffectConfig;
struct MoveEffectConfig;

/// A hop on the spot.
class JumpEffect final : public BaseEffect {
 public:
  void Setup(Transform& target, const MoveEffectParameters& parameters,
             Delegate<> finished) override;

 private:
  float Duration() const override;
  void Apply(Transform& target, float progress) const override;
  void Land(Transform& target) const override;

  const JumpEffectConfig* _effectConfig = nullptr;
  Vec3 _initialPosition{0};
  Vec3 _initialScale{1};
  Curve _jumpCurve;
  Curve _scaleCurve;
};

/// A straight path between two points, bent and scaled by the curves of a configuration.
class FlightEffect : public BaseEffect {
 protected:
  void SetPath(const MoveEffectConfig& config, const Transform& target,
               const MoveEffectParameters& parameters);
  Vec3 MoveTo() const { return _moveTo; }

 private:
  float Duration() const final;
  void Apply(Transform& target, float progress) const final;

  const MoveEffectConfig* _effectConfig = nullptr;
  Vec3 _moveFrom{0};
  Vec3 _moveTo{0};
  Curve _scaleCurve;
};

/// A flight that lands exactly on its end point, at full size.
class MoveEffect final : public FlightEffect {
 public:
  void Setup(Transform& target, const MoveEffectParameters& parameters,
             Delegate<> finished) override;

 private:
  void Land(Transform& target) const override;
};

/// A flight to the heads-up display. It leaves its target there for the caller to remove.
class MoveToUiEffect final : public FlightEffect {
 public:
  void Setup(Transform& target, const MoveEffectParameters& parameters,
             Delegate<> finished) override;
};

/// A motion of a board element, which is busy and drawn above the board until it ends.
class BaseEffectWithPresenter : public IEffect {
 public:
  /// `finished` runs once the element is no longer busy.
  void Setup(IFieldElementPresenter& presenter, const MoveEffectParameters& parameters,
             Delegate<> finished);
  IFieldElementPresenter* GetPresenter() const { return _presenter; }

  void Start() final;
  void Update() final { _effect->Update(); }
  bool Started() const final { return _effect->Started(); }

 protected:
  explicit BaseEffectWithPresenter(std::unique_ptr<BaseEffect> effect)
      : _effect(std::move(effect)) {}

 private:
  void FinishCallbackHandler() const;
  void SetInMotion(bool inMotion) const;

  std::unique_ptr<BaseEffect> _effect;
  Ref<IFieldElementPresenter> _presenter;
  Delegate<> _finishedCallback;
};

template <class Effect>
class EffectWithPresenter final : public BaseEffectWithPresenter {
 public:
  EffectWithPresenter() : BaseEffectWithPresenter(std::make_unique<Effect>()) {}
};

using JumpEffectWithPresenter = EffectWithPresenter<JumpEffect>;
using MoveEffectWithPresenter = EffectWithPresenter<MoveEffect>;
using MoveToUiEffectWithPresenter = EffectWithPresenter<MoveToUiEffect>;

}  // namespace paws::merge
