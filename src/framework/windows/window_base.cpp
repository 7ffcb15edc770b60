/*
 * Connects a window's buttons and its animation. A click only raises `initiateCloseEvent`; the
 * closing itself starts when `Close` is called from outside. `Show` and `Close` pass the work to
 * an animation controller, which is given this window as its listener.
 */
#include "framework/windows/window_base.h"

#include "framework/windows/layers_config.h"
#include "platform/content/schema.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"

namespace paws {

void WindowBase::Describe(Schema<WindowBase>& schema) {
  schema.Field("closeButton", &WindowBase::_closeButton).Required();
  schema.Field("clickOutsideArea", &WindowBase::_clickOutsideArea);
}

void WindowBase::Show() {
  ListenToButtons(true);
  AnimationController().OpenWindow();
}

void WindowBase::Close() {
  ListenToButtons(false);
  AnimationController().CloseWindow();
}

void WindowBase::SetLayer(std::string_view layer) {
  auto& canvas = Object().Require<Canvas>();
  canvas.SetOverrideSorting(!layer.empty());
  canvas.SetSortingLayer(std::string(layer.empty() ? SortingLayers::kDefault : layer));
}

void WindowBase::ListenToButtons(bool listen) {
  for (Button* button : {_closeButton, _clickOutsideArea}) {
    if (button == nullptr) continue;
    // Removing first keeps a single subscription when `Show` is called twice in a row.
    button->OnClick().Remove(this, &WindowBase::OnCloseClicked);
    if (listen) button->OnClick().Add(this, &WindowBase::OnCloseClicked);
  }
}

IWindowAnimationController& WindowBase::AnimationController() {
  auto* controller = Get<IWindowAnimationController>();
  if (controller == nullptr) controller = &_noAnimation;
  // Repeated before every opening and closing, so a controller must accept being initialised more
  // than once.
  controller->Initialize(*this);
  return *controller;
}

}  // namespace paws
