#pragma once

#include "platform/scene/component.h"

namespace paws {
class Canvas;
}  // namespace paws

namespace paws::clinic {

/// A screen of the clinic, on a canvas of its own. Unless it animates, showing and hiding only
/// switch that canvas.
class UIPage : public Component {
 public:
  bool IsPageDisplayed() const { return _isPageDisplayed; }
  Canvas& GetCanvas() const;

  /// Called once at start-up, after the clinic's controllers.
  virtual void Init() {}
  virtual void Show() { ShowImmediately(); }
  virtual void Hide() { HideImmediately(); }
  virtual void ShowImmediately() { SetDisplayed(true); }
  virtual void HideImmediately() { SetDisplayed(false); }

  /// Whether the heads-up display lies beneath the page while it is open.
  virtual bool CoversHUD() const { return false; }

 protected:
  /// Sets the flag and switches the canvas.
  void SetDisplayed(bool displayed);

 private:
  bool _isPageDisplayed = false;
};

class UIGameOver final : public UIPage {};

}  // namespace paws::clinic
