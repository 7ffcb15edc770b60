#pragma once

#include <string>

#include "framework/messages/message.h"
#include "platform/core/ref.h"

namespace paws {

class IView;

enum class WindowState { None, Opening, Opened, Hiding, Hidden, Closing, Closed };

/// What a window is told when it is created. It lives only for the call that opens the window.
struct IWindowArgs {
  virtual ~IWindowArgs() = default;
};
struct WindowArgs : IWindowArgs {};

class IWindowPresenter {
 public:
  virtual ~IWindowPresenter() = default;

  virtual const std::string& Layer() const = 0;
  virtual WindowState State() const = 0;

  virtual void Initialize(IView& view, std::string layer, const IWindowArgs* windowArgs) = 0;
  virtual void Show() = 0;
  /// Plays the closing animation, but keeps the window for another `Show`.
  virtual void Hide() = 0;
  /// Plays the closing animation and destroys the window.
  virtual void Close() = 0;
  virtual void SetWindowActive(bool active) = 0;
  virtual void SetWindowLayer() = 0;
};

/// A window asks to be closed.
struct CloseWindowMessage : IMessage {
  Ref<IWindowPresenter> presenter;
};

}  // namespace paws
