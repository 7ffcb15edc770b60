/*
 * Runs the game page's own controls: the iris that covers and reveals the clinic, the drop button,
 * the panel of the purchase pads, the zoom buttons and the start of play. Both timed fades go
 * through ResizeMask, which keeps the running animation in _fade so that the next fade can stop
 * it. The remaining methods switch a scene object or pass the request on to the player, the
 * camera, the menu or the audio manager.
 */
#include "clinic/progression/pages/ui_game.h"

#include "clinic/world/camera/camera_controller.h"
#include "clinic/world/level/level.h"
#include "clinic/world/money/currency_ui.h"
#include "clinic/world/player/player_behavior.h"
#include "clinic/world/purchase/table_zone_ad_button_behaviour.h"
#include "platform/content/schema.h"
#include "platform/ui/button.h"
#include "platform/ui/joystick.h"
#include "shell/audio/audio_manager.h"
#include "shell/menu/main_menu_handler.h"
#include "shell/puzzle_progress.h"

namespace paws::clinic {
namespace {

// The mask's size when the iris is fully open; 0 is closed. Opening runs from 0 to 2500, closing
// from 2500 to 0.
constexpr float kOpenMaskSize = 2500;
constexpr float kFirstOrderDelay = 5;

}  // namespace

void UIGame::Describe(Schema<UIGame>& schema) {
  schema.Field("joystick", &UIGame::_joystick).Required();
  schema.Field("fadeMaskRectTransform", &UIGame::_fadeMaskRectTransform).Required();
  schema.Field("fadeImage", &UIGame::_fadeImage).Required();
  schema.Field("purchaseButton", &UIGame::_purchaseButton).Required();
  schema.Field("adsButton", &UIGame::_adsButton).Required();
  schema.Field("camZoomInButton", &UIGame::_camZoomInButton).Required();
  schema.Field("camZoomOutButton", &UIGame::_camZoomOutButton).Required();
  schema.Field("currenciesUIController", &UIGame::_currenciesUIController).Required();
  schema.Field("dropButtonObject", &UIGame::_dropButtonObject).Required();
  schema.Field("tableZoneAdButtonBehaviour", &UIGame::_tableZoneAdButtonBehaviour).Required();
  schema.Operation("DropButton", &UIGame::DropButton);
  schema.Operation("SetDropButtonState", &UIGame::SetDropButtonState);
  schema.Operation("OfferDrop", &UIGame::OfferDrop);
  schema.Operation("TapToPlay", &UIGame::TapToPlay);
  schema.Operation("CameraZoomIn", &UIGame::CameraZoomIn);
  schema.Operation("CameraZoomOut", &UIGame::CameraZoomOut);
}

// Returns the tween so that the caller can add easing and completions, while _fade keeps a handle
// by which a later fade kills it.
Tween UIGame::ResizeMask(float from, float to, float seconds) {
  EnableFadeImage();
  const auto resize = [this](float size) { _fadeMaskRectTransform->SetSize(Vec2(size)); };
  // EnableFadeImage has just left the mask at 0, so a closing fade must be put back to 2500 before
  // it starts to shrink.
  resize(from);
  _fade = Tween::Value(this, from, to, seconds, resize);
  return _fade;
}

void UIGame::DisableFadeImage(float seconds, Easing easing, Delegate<> callback) {
  // The image is switched off by a completion registered ahead of the caller's callback, as an
  // open iris no longer needs it.
  ResizeMask(0, kOpenMaskSize, seconds)
      .Ease(easing)
      .Then(this, [this] { _fadeImage->SetActive(false); })
      .Then(std::move(callback));
}

void UIGame::EnableFadeImage() {
  // Killed first, or an opening still under way would go on resizing the mask and switch the image
  // off at its end.
  _fade.Kill();
  _fadeImage->SetActive(true);
  _fadeMaskRectTransform->Object().SetActive(true);
  _fadeMaskRectTransform->SetSize(Vec2(0));
}

void UIGame::EnableFadeImage(float seconds, Easing easing, Delegate<> onComplete) {
  // Nothing switches the image off afterwards, so the closed iris stays until DisableFadeImage
  // opens it.
  ResizeMask(kOpenMaskSize, 0, seconds).Ease(easing).Then(std::move(onComplete));
}

void UIGame::DropButton() {
  PlayerBehavior::DropItemsAndAnimals();
  SetDropButtonState(false);
}

void UIGame::SetDropButtonState(bool shown) { _dropButtonObject->SetActive(shown); }

void UIGame::OfferDrop() { SetDropButtonState(PlayerBehavior::GetBehavior()->IsCarrying()); }

void UIGame::ActivateZoneAdButton(IPurchaseObject& purchaseObject) {
  _tableZoneAdButtonBehaviour->Initialise(purchaseObject);
}

void UIGame::DisableZoneAdButton() { _tableZoneAdButtonBehaviour->Hide(); }

void UIGame::DisableZoneAdButton(const IPurchaseObject* purchaseObject) {
  // Compared by address: if pad B has taken over the panel since pad A opened it, a call for A
  // leaves B's offer up.
  if (_tableZoneAdButtonBehaviour->PurchaseObject() == purchaseObject) DisableZoneAdButton();
}

// The first order panel follows five seconds later, and only if the menu exists and the puzzle
// tutorial is not done. The music starts in either case.
void UIGame::TapToPlay(bool tapToPlay) {
  Utils::tapToPlay = tapToPlay;
  shell::MainMenuHandler* menu = shell::MainMenuHandler::Instance();
  if (menu != nullptr && !shell::PuzzleProgress::IsTutorialDone()) {
    Tween::After(menu, kFirstOrderDelay, &shell::MainMenuHandler::ActivateFirstOrderPanel);
  }
  shell::AudioManager::Instance().Play_MM_Music(shell::AudioManager::kClinicMusic);
}

void UIGame::Zoom(bool zoomed) {
  CameraController::ZoomInOut(zoomed);
  // The two buttons are opposites: zoomed in, only the zoom-out button shows.
  _camZoomInButton->SetActive(!zoomed);
  _camZoomOutButton->SetActive(zoomed);
}

}  // namespace paws::clinic
