#pragma once

#include "framework/animation/animation_controller.h"
#include "platform/animation/animator.h"
#include "platform/core/enum_names.h"

namespace paws::merge {

/// Named like the states of an element's animator.
enum class FieldElementState { Idle, Hint };
PAWS_ENUM_NAMES(FieldElementState, Idle, Hint)

/// Turns an element's display state into calls on the animator of its object, if it has one.
class FieldElementAnimationController final : public AnimationControllerBase {
 public:
  /// The animator's hash of the state's name.
  static int GetFieldElementState(FieldElementState state);

  void Initialize(IAnimationListener& listener) override { _listener = &listener; }
  using AnimationControllerBase::SetState;
  void SetState(std::string_view state) override;

 private:
  void OnDisabled() override;

  Ref<IAnimationListener> _listener;
};

/// Tells an element's view that its hint has played.
class FieldElementStateMachineBehaviour final : public StateMachineBehaviour {
 public:
  void OnStateExit(Animator& animator, const AnimatorStateInfo& state) override;
};

}  // namespace paws::merge
