#pragma once

#include <string_view>

#include "platform/core/enum_names.h"
#include "platform/scene/component.h"

namespace paws {

class Animator;

class IAnimationListener {
 public:
  virtual ~IAnimationListener() = default;
  virtual void ResetAnimationState() = 0;
};

class IAnimationController {
 public:
  virtual ~IAnimationController() = default;

  /// The listener must be `Tracked`.
  virtual void Initialize(IAnimationListener& listener) = 0;
  virtual void SetState(std::string_view state) = 0;
  virtual void SetState(int stateHash) = 0;
  /// The state that is named like the enumerator.
  template <NamedEnum T>
  void SetState(T state) {
    SetState(EnumName(state));
  }
};

/// A derived controller overrides the forms of `SetState` that it supports; the others throw.
class AnimationControllerBase : public Component, public IAnimationController {
 public:
  using IAnimationController::SetState;
  void SetState(std::string_view state) override;
  void SetState(int stateHash) override;
};

/// Plays the states of the animator on its object.
class AnimatorStateController final : public AnimationControllerBase {
 public:
  void Initialize(IAnimationListener& /*listener*/) override {}
  using AnimationControllerBase::SetState;
  void SetState(std::string_view state) override;
  void SetState(int stateHash) override;
};

}  // namespace paws
