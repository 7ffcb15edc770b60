/*
 * Drives a window's opening and closing and tells its listener when each starts and ends. The
 * default controller reports both within one call; the animator one only sets a trigger, and the
 * end comes later from `AnimatorStateMachineBehaviour`.
 */
#include "framework/animation/window_animation.h"

#include "platform/content/schema.h"

namespace paws {

void WindowDefaultAnimationController::OpenWindow() {
  _listener->OnOpenStarted();
  OnOpenEnd();
}

void WindowDefaultAnimationController::CloseWindow() {
  _listener->OnCloseStarted();
  OnCloseEnd();
}

void WindowAnimatorAnimationController::Describe(
    Schema<WindowAnimatorAnimationController>& schema) {
  schema.Field("openTrigger", &WindowAnimatorAnimationController::_openTrigger);
  schema.Field("closeTrigger", &WindowAnimatorAnimationController::_closeTrigger);
}

void WindowAnimatorAnimationController::OpenWindow() {
  _listener->OnOpenStarted();
  Trigger(_openTrigger, _closeTrigger);
}

void WindowAnimatorAnimationController::CloseWindow() {
  _listener->OnCloseStarted();
  Trigger(_closeTrigger, _openTrigger);
}

void WindowAnimatorAnimationController::Trigger(std::string_view trigger,
                                                std::string_view overtaken) {
  auto& animator = Object().Require<Animator>();
  // A trigger stays set until a transition uses it. Without the reset, a close that was overtaken
  // by an open could still fire afterwards.
  animator.ResetTrigger(overtaken);
  animator.SetTrigger(trigger);
}

void AnimatorStateMachineBehaviour::OnStateEnter(Animator& animator,
                                                 const AnimatorStateInfo& /*state*/) {
  // Also clears out null entries, and a re-entered state keeps a single entry.
  std::erase_if(_activeAnimators, [&](Animator* entry) { return !entry || entry == &animator; });
  _activeAnimators.emplace_back(&animator);
}

void AnimatorStateMachineBehaviour::OnStateUpdate(Animator& animator,
                                                  const AnimatorStateInfo& state) {
  // A normalized time of 1 is one full play; during a transition the report waits.
  if (state.normalizedTime < 1 || animator.IsInTransition(state.layer)) return;
  // Updates go on after the end, so removing the entry lets only the first of them report.
  if (std::erase(_activeAnimators, &animator) == 0) return;
  auto* controller = animator.Get<IWindowAnimationController>();
  if (controller == nullptr) return;
  if (state.name == AnimationWindowStates::kOpen) {
    controller->OnOpenEnd();
  } else if (state.name == AnimationWindowStates::kClose) {
    controller->OnCloseEnd();
  }
}

}  // namespace paws
