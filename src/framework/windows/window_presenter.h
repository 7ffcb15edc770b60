/*
 * Keeps a window's state in step with its view. `Show`, `Hide` and `Close` set a transitional
 * state and start the view's animation, and the view's events later move the state to its final
 * value. The window commands poll that state to learn when a transition is over. A player's wish
 * to close goes out as a message, so that the window system can update its stacks before the
 * window goes. The three-argument `Initialize` must come first, because the other calls need the
 * view.
 */
#pragma once

#include <string>

#include "framework/messages/message_bus.h"
#include "framework/mvp/presenter.h"
#include "framework/windows/window_base.h"
#include "framework/windows/window_system.h"

namespace paws {

struct WindowModel : IModel {};

/// The base of a window's presenter, which follows the window through its states.
template <class TWindow, class TModel = WindowModel>
class WindowPresenter : public Presenter<TWindow, TModel>, public IWindowPresenter {
 public:
  const std::string& Layer() const override { return _layer; }
  WindowState State() const override { return _state; }

  using Presenter<TWindow, TModel>::Initialize;
  void Initialize(IView& view, std::string layer, const IWindowArgs* windowArgs) override {
    _messageBus = DiContainer::Get<IMessageBus>();
    _windowSystem = DiContainer::Get<IWindowSystem>();
    _layer = std::move(layer);
    // Comes after the services and the layer are set, so an override of `OnInitialize(view)` can
    // already use them.
    Initialize(view);
    IWindow& window = this->View();
    window.showStartEvent.Add(this, &WindowPresenter::OnWindowStartShowing);
    window.showEndEvent.Add(this, &WindowPresenter::OnWindowShown);
    window.closeStartEvent.Add(this, &WindowPresenter::OnWindowStartClosing);
    window.closeEndEvent.Add(this, &WindowPresenter::OnWindowClosed);
    window.initiateCloseEvent.Add(this, &WindowPresenter::OnCloseInitiated);
    OnInitialize(windowArgs);
  }

  void Show() override {
    // Set before the view starts, because an animation that ends at once would otherwise report to
    // the old state.
    _state = WindowState::Opening;
    this->View().Show();
  }
  void Hide() override {
    _state = WindowState::Hiding;
    this->View().Close();
  }
  void Close() override {
    _state = WindowState::Closing;
    this->View().Close();
  }
  void SetWindowActive(bool active) override { this->View().Object().SetActive(active); }
  void SetWindowLayer() override { this->View().SetLayer(_layer); }

 protected:
  using Presenter<TWindow, TModel>::OnInitialize;
  /// After `OnInitialize(view)`. The arguments may be null.
  virtual void OnInitialize(const IWindowArgs* /*args*/) {}
  /// When it has closed, just before its object is destroyed.
  virtual void OnDestroyWindow() {}

  // An override of one of these must call it.
  virtual void OnWindowStartShowing() { SetWindowActive(true); }
  virtual void OnWindowShown() {
    // An opening that ends after `Hide` or `Close` was called must not overwrite the newer state.
    if (_state == WindowState::Opening) _state = WindowState::Opened;
  }
  virtual void OnWindowStartClosing() {}
  virtual void OnWindowClosed() {
    // Hiding and closing play the same view animation, so only the state tells them apart here. A
    // hidden window keeps its object and can be shown again.
    if (_state == WindowState::Hiding) {
      _state = WindowState::Hidden;
    } else if (_state == WindowState::Closing) {
      _state = WindowState::Closed;
      SetWindowActive(false);
      OnDestroyWindow();
      this->View().Object().Destroy();
    }
  }

  IMessageBus* _messageBus = nullptr;
  IWindowSystem* _windowSystem = nullptr;

 private:
  void OnCloseInitiated() {
    // Requests made during a transition are dropped.
    if (_state == WindowState::Opened) _messageBus->Fire(CloseWindowMessage{.presenter = this});
  }

  WindowState _state = WindowState::None;
  std::string _layer;
};

}  // namespace paws
