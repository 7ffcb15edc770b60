/*
 * Turns element states into animator calls, and reports back when a hint is over. Leaving the hint
 * state resets the view directly, while disabling the controller goes through its listener.
 */
#include "merge/board/elements/field_element_animation.h"

#include "merge/board/elements/field_element_view.h"
#include "platform/core/log.h"

namespace paws::merge {

int FieldElementAnimationController::GetFieldElementState(FieldElementState state) {
  return Animator::Hash(EnumName(state));
}

void FieldElementAnimationController::SetState(std::string_view state) {
  auto* animator = Get<Animator>();
  if (animator == nullptr) return;

  const std::string_view hint = EnumName(FieldElementState::Hint);
  // A hint is requested through a trigger, but idle is played by its state name. Other names are
  // ignored.
  if (state == hint) {
    animator->SetTrigger(hint);
  } else if (state == EnumName(FieldElementState::Idle)) {
    animator->ResetTrigger(hint);  // a hint may be cut short before it has begun
    animator->Play(state);
  }
}

void FieldElementAnimationController::OnDisabled() {
  if (_listener) _listener->ResetAnimationState();
}

void FieldElementStateMachineBehaviour::OnStateExit(Animator& animator,
                                                    const AnimatorStateInfo& state) {
  const auto* view = animator.Get<FieldElementView>();
  const int hint = FieldElementAnimationController::GetFieldElementState(FieldElementState::Hint);
  // Leaving a state other than Hint must not reset the view, so the name hashes are compared.
  if (view == nullptr || state.nameHash != hint) return;
  Log::Info("I am not detroying");
  view->ResetState();
}

}  // namespace paws::merge
