#pragma once

#include <string>
#include <string_view>

#include "platform/animation/animator.h"

namespace paws {

class IWindowAnimationListener {
 public:
  virtual ~IWindowAnimationListener() = default;
  virtual void OnOpenStarted() = 0;
  virtual void OnOpenFinished() = 0;
  virtual void OnCloseStarted() = 0;
  virtual void OnCloseFinished() = 0;
};

/// Tells a window when its opening and closing start and end.
class IWindowAnimationController {
 public:
  virtual ~IWindowAnimationController() = default;

  /// The listener is the window, which lives as long as its controller.
  void Initialize(IWindowAnimationListener& listener) { _listener = &listener; }
  virtual void OpenWindow() = 0;
  virtual void CloseWindow() = 0;
  void OnOpenEnd() { _listener->OnOpenFinished(); }
  void OnCloseEnd() { _listener->OnCloseFinished(); }

 protected:
  IWindowAnimationListener* _listener = nullptr;
};

/// No animation: each transition ends as it starts.
class WindowDefaultAnimationController final : public IWindowAnimationController {
 public:
  void OpenWindow() override;
  void CloseWindow() override;
};

/// Sets a trigger on the object's animator, whose "Open" and "Close" states report back through an
/// `AnimatorStateMachineBehaviour`.
class WindowAnimatorAnimationController final : public Component,
                                                public IWindowAnimationController {
 public:
  static void Describe(Schema<WindowAnimatorAnimationController>& schema);

  void OpenWindow() override;
  void CloseWindow() override;

 private:
  void Trigger(std::string_view trigger, std::string_view overtaken);

  std::string _openTrigger = "Open";
  std::string _closeTrigger = "Close";
};

/// The names of the two states of a window's animator.
namespace AnimationWindowStates {
inline constexpr std::string_view kOpen = "Open";
inline constexpr std::string_view kClose = "Close";
}  // namespace AnimationWindowStates

/// Reports, once per entry, that a window's "Open" or "Close" state has played to its end.
class AnimatorStateMachineBehaviour final : public StateMachineBehaviour {
 public:
  void OnStateEnter(Animator& animator, const AnimatorStateInfo& state) override;
  void OnStateUpdate(Animator& animator, const AnimatorStateInfo& state) override;

 private:
  /// The animators that have entered this state and not reported its end yet.
  std::vector<Ref<Animator>> _activeAnimators;
};

}  // namespace paws
