/*
 * Carries one motion from Setup through Start and the Update calls to Finish, which lands the
 * target and reports back.
 */
#include "merge/board/effects/effect.h"

#include "platform/animation/animator.h"
#include "platform/core/time.h"

namespace paws::merge {

void BaseEffect::Setup(Transform& target, const MoveEffectParameters& /*parameters*/,
                       Delegate<> finished) {
  _target = &target;
  _finishedCallback = std::move(finished);
}

void BaseEffect::Start() {
  _started = true;
  _animator = _target->Object().Get<Animator>();
  if (_animator) _animator->SetEnabled(false);
}

void BaseEffect::Update() {
  _started = _started && _target && !_target->Object().IsAboutToBeDestroyed();
  if (!_started) return;

  // With a duration of 0.5 and a delta of 0.1, progress grows by 0.2 a frame.
  _progress += Time::Delta() / Duration();
  Apply(*_target, _progress);
  if (_progress >= 1) Finish();
}

void BaseEffect::Finish() {
  Land(*_target);
  _started = false;
  // The delegate is emptied before it runs, so it cannot be called twice.
  std::exchange(_finishedCallback, {})();
  if (_animator) _animator->SetEnabled(true);
}

}  // namespace paws::merge
