#pragma once

#include "framework/commands/command.h"
#include "framework/helpers/app_events_listener.h"
#include "framework/windows/window_types.h"

namespace paws {

/// Starts a window's transition when it is created, and finishes on the first frame that sees it
/// over: completed, overtaken by another transition, or with the window gone.
class WindowCommand : public Command, public IAppUpdateHandler {
 public:
  ~WindowCommand() override;
  void Update() override;

 protected:
  WindowCommand(IWindowPresenter& presenter, void (IWindowPresenter::*start)(), WindowState during,
                WindowState after);

 private:
  void OnDispose() final;

  Ref<IWindowPresenter> _presenter;
  WindowState _during;
};

class WindowOpenCommand final : public WindowCommand {
 public:
  explicit WindowOpenCommand(IWindowPresenter& presenter);
};

class WindowHideCommand final : public WindowCommand {
 public:
  explicit WindowHideCommand(IWindowPresenter& presenter);
};

class WindowCloseCommand final : public WindowCommand {
 public:
  explicit WindowCloseCommand(IWindowPresenter& presenter);
};

}  // namespace paws
