#pragma once

#include <string_view>

#include "framework/animation/window_animation.h"
#include "framework/mvp/view.h"

namespace paws {

class Button;

class IWindow {
 public:
  virtual ~IWindow() = default;

  virtual void Show() = 0;
  virtual void Close() = 0;
  /// An empty name means no layer of its own.
  virtual void SetLayer(std::string_view layer) = 0;

  /// The player asked to close it.
  Event<> initiateCloseEvent;
  Event<> showStartEvent;
  Event<> showEndEvent;
  Event<> closeStartEvent;
  Event<> closeEndEvent;
};

/// The view of a window. Its object needs a canvas, and may have a window animation controller.
class WindowBase : public View, public IWindow, public IWindowAnimationListener {
 public:
  static void Describe(Schema<WindowBase>& schema);

  void Show() override;
  void Close() override;
  void SetLayer(std::string_view layer) override;

  void OnOpenStarted() override { showStartEvent.Raise(); }
  void OnOpenFinished() override { showEndEvent.Raise(); }
  void OnCloseStarted() override { closeStartEvent.Raise(); }
  void OnCloseFinished() override { closeEndEvent.Raise(); }

 private:
  IWindowAnimationController& AnimationController();
  void ListenToButtons(bool listen);
  void OnCloseClicked() { initiateCloseEvent.Raise(); }

  Ref<Button> _closeButton;
  Ref<Button> _clickOutsideArea;
  WindowDefaultAnimationController _noAnimation;
};

}  // namespace paws
