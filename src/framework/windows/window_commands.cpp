/*
 * Wraps a window's transition in a command that watches the window's state on each update. The
 * transition begins in the constructor, not when a batch runs the command.
 */
#include "framework/windows/window_commands.h"

namespace paws {

WindowCommand::WindowCommand(IWindowPresenter& presenter, void (IWindowPresenter::*start)(),
                             WindowState during, WindowState after)
    : _presenter(&presenter), _during(during) {
  // A window already on its way or already there is not started again; the command then only
  // waits.
  if (presenter.State() != during && presenter.State() != after) (presenter.*start)();
  AppEventsListener::Instance().SubscribeOnUpdate(*this);
}

// Needed here, since the base destructor can no longer reach this class's `OnDispose`.
WindowCommand::~WindowCommand() { Dispose(); }

void WindowCommand::Update() {
  if (_presenter && _presenter->State() == _during) return;
  Dispose();
  Finish();
}

void WindowCommand::OnDispose() { AppEventsListener::UnsubscribeFromUpdate(*this); }

WindowOpenCommand::WindowOpenCommand(IWindowPresenter& presenter)
    : WindowCommand(presenter, &IWindowPresenter::Show, WindowState::Opening, WindowState::Opened) {
}

WindowHideCommand::WindowHideCommand(IWindowPresenter& presenter)
    : WindowCommand(presenter, &IWindowPresenter::Hide, WindowState::Hiding, WindowState::Hidden) {}

WindowCloseCommand::WindowCloseCommand(IWindowPresenter& presenter)
    : WindowCommand(presenter, &IWindowPresenter::Close, WindowState::Closing,
                    WindowState::Closed) {}

}  // namespace paws
