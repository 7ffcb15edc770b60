#pragma once

#include "clinic/progression/pages/ui_page.h"
#include "platform/animation/tween.h"

namespace paws {
class Button;
class Joystick;
}  // namespace paws

namespace paws::clinic {

class CurrenciesUIController;
class IPurchaseObject;
class TableZoneAdButtonBehaviour;

/// The page on which the clinic is played.
class UIGame final : public UIPage {
 public:
  static void Describe(Schema<UIGame>& schema);

  Joystick& GetJoystick() const { return *_joystick; }
  CurrenciesUIController& GetCurrenciesUIController() const { return *_currenciesUIController; }
  Button& PurchaseButton() const { return *_purchaseButton; }
  Button& AdsButton() const { return *_adsButton; }

  /// Opens the iris through which the clinic is revealed.
  void DisableFadeImage(float seconds, Easing easing, Delegate<> callback = {});
  /// Closes it, at once or over time.
  void EnableFadeImage();
  void EnableFadeImage(float seconds, Easing easing, Delegate<> onComplete = {});

  void DropButton();
  void SetDropButtonState(bool shown);
  /// Shows the drop button if the player has anything to drop.
  void OfferDrop();

  /// The panel that offers what a pad sells.
  void ActivateZoneAdButton(IPurchaseObject& purchaseObject);
  void DisableZoneAdButton();
  /// Hides the panel only if that is what it offers.
  void DisableZoneAdButton(const IPurchaseObject* purchaseObject);

  /// Starts the clinic.
  void TapToPlay(bool tapToPlay);
  void CameraZoomIn() { Zoom(true); }
  void CameraZoomOut() { Zoom(false); }

 private:
  Tween ResizeMask(float from, float to, float seconds);
  void Zoom(bool zoomed);

  Ref<Joystick> _joystick;
  Ref<RectTransform> _fadeMaskRectTransform;
  Ref<SceneObject> _fadeImage;
  Ref<Button> _purchaseButton;
  Ref<Button> _adsButton;
  Ref<SceneObject> _camZoomInButton;
  Ref<SceneObject> _camZoomOutButton;
  Ref<CurrenciesUIController> _currenciesUIController;
  Ref<SceneObject> _dropButtonObject;
  Ref<TableZoneAdButtonBehaviour> _tableZoneAdButtonBehaviour;
  Tween _fade;
};

}  // namespace paws::clinic
