/*
 * Moves and scales board elements along curves taken from named configurations. Each Setup looks
 * up its configuration and captures the start values, which Duration, Apply and Land rely on once
 * BaseEffect runs the motion. BaseEffectWithPresenter wraps such a motion: it raises the element
 * and marks it busy at Start, and undoes both before the caller's callback.
 */
#include "merge/board/effects/motion_effects.h"

#include <stdexcept>

#include <fmt/core.h>

#include "framework/di/di_container.h"
#include "framework/helpers/curves_helper.h"
#include "merge/board/effects/effect_configs.h"
#include "merge/board/elements/field_element_presenter.h"
#include "merge/model/configs/configs_service.h"

namespace paws::merge {
namespace {

// Throws when no configuration of that type has the name, so the effects can keep a pointer to the
// result and use it unchecked.
template <class Config>
const Config& RequireConfig(std::string_view name) {
  const Config* config = DiContainer::Get<IConfigsService>()->GetEffectConfig<Config>(name);
  if (config == nullptr) {
    throw std::runtime_error(
        fmt::format("There is no {} named \"{}\"", TypeName(typeid(Config)), name));
  }
  return *config;
}

}  // namespace

void JumpEffect::Setup(Transform& target, const MoveEffectParameters& parameters,
                       Delegate<> finished) {
  BaseEffect::Setup(target, parameters, std::move(finished));
  _effectConfig = &RequireConfig<JumpEffectConfig>("Jump Element");
  _initialPosition = target.Position();
  _initialScale = target.LocalScale();
  // Apply uses the values of both curves as they are, without adding a start value, so the start
  // height and scale go in here.
  _jumpCurve = CurvesHelper::CopyCurveFrom(_effectConfig->curveY, _initialPosition.y);
  _scaleCurve = CurvesHelper::CopyCurveFrom(_effectConfig->scaleCurve, _initialScale.x);
}

float JumpEffect::Duration() const { return _effectConfig->duration; }

void JumpEffect::Apply(Transform& target, float progress) const {
  target.SetPosition({_initialPosition.x, _jumpCurve.Evaluate(progress), _initialPosition.z});
  target.SetLocalScale(Vec3(Vec2(_scaleCurve.Evaluate(progress)), _initialScale.z));
}

// Puts back the exact start values, since the last Apply may have run at a progress past 1.
void JumpEffect::Land(Transform& target) const {
  target.SetPosition(_initialPosition);
  target.SetLocalScale(_initialScale);
}

void FlightEffect::SetPath(const MoveEffectConfig& config, const Transform& target,
                           const MoveEffectParameters& parameters) {
  const Transform* inHud = HudTargets::GetTarget(parameters.targetInHud);
  _effectConfig = &config;
  _moveFrom = parameters.fromPosition;
  // The position is read once, so the flight does not follow a HUD target that moves later.
  _moveTo = inHud != nullptr ? inHud->Position() : parameters.toPosition;
  _scaleCurve = CurvesHelper::CopyCurveFrom(config.scaleCurve, target.LocalScale().x);
}

float FlightEffect::Duration() const { return _effectConfig->duration; }

void FlightEffect::Apply(Transform& target, float progress) const {
  const Vec3 bend(_effectConfig->positionXCurve.Evaluate(progress),
                  _effectConfig->positionYCurve.Evaluate(progress), 0);
  // The cap keeps a late frame from overshooting the end: a progress of 1.05 still mixes to
  // _moveTo. The bend and scale curves get the uncapped value.
  target.SetPosition(glm::mix(_moveFrom, _moveTo, glm::min(progress, 1.0F)) + bend);
  target.SetLocalScale(Vec3(Vec2(_scaleCurve.Evaluate(progress)), 1));
}

void MoveEffect::Setup(Transform& target, const MoveEffectParameters& parameters,
                       Delegate<> finished) {
  BaseEffect::Setup(target, parameters, std::move(finished));
  SetPath(RequireConfig<MoveEffectConfig>("Move Element"), target, parameters);
  target.SetPosition(parameters.fromPosition);
}

void MoveEffect::Land(Transform& target) const {
  target.SetPosition(MoveTo());
  target.SetLocalScale(1);
}

void MoveToUiEffect::Setup(Transform& target, const MoveEffectParameters& parameters,
                           Delegate<> finished) {
  BaseEffect::Setup(target, parameters, std::move(finished));
  const std::string& name = parameters.overriddenName;
  SetPath(RequireConfig<MoveToUiEffectConfig>(name.empty() ? "Move To UI" : name), target,
          parameters);
}

void BaseEffectWithPresenter::Setup(IFieldElementPresenter& presenter,
                                    const MoveEffectParameters& parameters, Delegate<> finished) {
  _presenter = &presenter;
  _finishedCallback = std::move(finished);
  // The inner motion gets this handler instead of the caller's callback. The handler captures this
  // wrapper, which owns the inner motion.
  _effect->Setup(presenter.GetTransform(), parameters, [this] { FinishCallbackHandler(); });
}

void BaseEffectWithPresenter::FinishCallbackHandler() const {
  // Clearing the busy flag first lets the callback find the element available, unless it is
  // locked.
  SetInMotion(false);
  _finishedCallback();
}

void BaseEffectWithPresenter::Start() {
  SetInMotion(true);
  _effect->Start();
}

void BaseEffectWithPresenter::SetInMotion(bool inMotion) const {
  _presenter->GetView().SetRaised(inMotion);
  _presenter->SetBusy(inMotion);
}

}  // namespace paws::merge
