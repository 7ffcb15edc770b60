/*
 * Provides state changes by name and by hash: the base forms throw, and the animator version
 * passes both on to the `Animator` on its object.
 */
#include "framework/animation/animation_controller.h"

#include <stdexcept>

#include "platform/animation/animator.h"

namespace paws {

// `typeid(*this)` yields the derived class, so the message names the controller that lacks the
// override.
void AnimationControllerBase::SetState(std::string_view /*state*/) {
  throw std::logic_error(TypeName(typeid(*this)) + " does not implement states by name");
}

void AnimationControllerBase::SetState(int /*stateHash*/) {
  throw std::logic_error(TypeName(typeid(*this)) + " does not implement states by hash");
}

void AnimatorStateController::SetState(std::string_view state) {
  Object().Require<Animator>().Play(state);
}

void AnimatorStateController::SetState(int stateHash) {
  Object().Require<Animator>().Play(stateHash);
}

}  // namespace paws
