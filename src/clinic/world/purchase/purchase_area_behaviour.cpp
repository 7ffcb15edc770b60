/*
 * Connects pads on the floor with the game page's shared purchase buttons. All pads share
 * `armedPad`, so one at most has its click handlers on the buttons. Stepping on a pad or
 * unblocking it under the player arms it; stepping off, blocking or disabling disarms it. A click
 * on the purchase button goes to the player, who checks the balance and pays. Initialise must come
 * before any of this, since arming reads the target.
 */
#include "clinic/world/purchase/purchase_area_behaviour.h"

#include "clinic/progression/pages/ui_controller.h"
#include "clinic/progression/pages/ui_game.h"
#include "clinic/world/items/pop_up_manager.h"
#include "clinic/world/level/level_controller.h"
#include "clinic/world/money/currencies_controller.h"
#include "clinic/world/player/player_behavior.h"
#include "platform/content/schema.h"
#include "platform/core/log.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace paws::clinic {
namespace {

constexpr float kGrowSeconds = 0.38F;
constexpr float kBorderSeconds = 0.5F;
constexpr float kShrinkSeconds = 0.5F;

/// The one pad that the purchase buttons serve.
Ref<PurchaseAreaBehaviour> armedPad;

}  // namespace

void PurchaseAreaAdTrigger::Initialise(IPurchaseObject& purchaseObject) {
  _purchaseObject = &purchaseObject;
  _isActive = true;
}

void PurchaseAreaAdTrigger::OnTriggerExit(Collider& other) {
  UIGame* page = UIController::FindGamePage();
  if (_isActive && page != nullptr && AsPlayer(other) != nullptr) {
    page->DisableZoneAdButton(_purchaseObject);
  }
}

void PurchaseAreaBehaviour::Describe(Schema<PurchaseAreaBehaviour>& schema) {
  schema.Field("canvasRectTransform", &PurchaseAreaBehaviour::_canvasRectTransform).Required();
  schema.Field("amountText", &PurchaseAreaBehaviour::_amountText).Required();
  schema.Field("currencyImage", &PurchaseAreaBehaviour::_currencyImage).Required();
  schema.Field("blockImage", &PurchaseAreaBehaviour::_blockImage).Required();
  schema.Field("borderImage", &PurchaseAreaBehaviour::_borderImage).Required();
  schema.Field("triggerInset", &PurchaseAreaBehaviour::_triggerInset).AtLeast(0);
}

// The target and the advertisement's trigger are set first, because FitTriggers sizes that trigger
// too and SetBlockState switches it and may arm the pad.
void PurchaseAreaBehaviour::Initialise(IPurchaseObject& target, bool blocked, bool isAdAllowed) {
  _target = &target;
  if (isAdAllowed) {
    _adTrigger = &LevelController::CreatePurchaseAreaAdTrigger(GetTransform().Position());
    _adTrigger->Initialise(target);
  }
  FitTriggers();
  _currencyImage->SetSprite(CurrenciesController::GetCurrency(target.PriceCurrencyType()).icon);
  SetAmount(target.RemainingAmount());
  SetBlockState(blocked);
}

void PurchaseAreaBehaviour::TransformInitialise(Vec2 size, float canvasSize,
                                                float borderMultiplier) {
  _canvasRectTransform->SetSize(size);
  _canvasRectTransform->SetLocalScale(canvasSize);
  _borderImage->SetPixelsPerUnitMultiplier(borderMultiplier);
  FitTriggers();
}

void PurchaseAreaBehaviour::FitTriggers() {
  // The face lies flat, its width along x and its height along z.
  const Vec2 drawn = _canvasRectTransform->Size() * Vec2(_canvasRectTransform->LocalScale());
  // The inset comes off both sides. A face of 100 by 80 at scale 0.06 is drawn 6 by 4.8; with an
  // inset of 0.5 the trigger is 5 by 3.8.
  const Vec2 size = drawn - 2 * _triggerInset;
  Object().Require<Collider>().SetSize(size);
  if (_adTrigger) _adTrigger->Object().Require<Collider>().SetSize(size);
}

void PurchaseAreaBehaviour::SetAmount(int amount) {
  _amountText->SetText(CurrenciesHelper::Format(amount));
}

void PurchaseAreaBehaviour::SetBlockState(bool blocked) {
  _isBlocked = blocked;
  _amountText->Object().SetActive(!blocked);
  _currencyImage->Object().SetActive(!blocked);
  _blockImage->Object().SetActive(blocked);
  if (_adTrigger) _adTrigger->SetState(!blocked);
  if (blocked) {
    Disarm();
  } else if (armedPad != this) {
    // Needed when the player already stands on the pad as it is unblocked, since no new
    // OnTriggerEnter comes. Arm returns at once if nobody is there.
    Arm();
  }
}

void PurchaseAreaBehaviour::Enable() {
  // Stops a shrink still under way, which would otherwise pull the scale to 0 and end in Disable.
  _scaling.Kill();
  Object().SetActive(true);
  GetTransform().SetLocalScale(1.0F);
  _borderImage->SetFillAmount(1);
}

void PurchaseAreaBehaviour::EnableWithAnimation() {
  // Enable sets the finished look and ends any earlier scaling; the scale and border are then put
  // back to 0 to grow from there.
  Enable();
  GetTransform().SetLocalScale(0.0F);
  _scaling = Tween::Scale(&GetTransform(), 1.0F, kGrowSeconds).Ease(Easing::SineOut);
  _borderImage->SetFillAmount(0);
  Tween::Value(this, 0, 1, kBorderSeconds,
               [this](float fill) { _borderImage->SetFillAmount(fill); });
}

void PurchaseAreaBehaviour::Disable() { Object().SetActive(false); }

void PurchaseAreaBehaviour::DisableWithAnimation() {
  // Done at the start, because the object stays active for the 0.5 seconds of the shrink and the
  // buttons would go on serving it.
  Disarm();
  _scaling.Kill();
  _scaling = Tween::Scale(&GetTransform(), 0.0F, kShrinkSeconds)
                 .Ease(Easing::CircOut)
                 .Then(this, &PurchaseAreaBehaviour::Disable);
}

void PurchaseAreaBehaviour::OnDisabled() {
  // Comes before `_player` is cleared, because Disarm needs the player to reset the active
  // purchase. OnTriggerExit keeps the same order.
  Disarm();
  _player = nullptr;
  if (_adTrigger) _adTrigger->Object().SetActive(false);
  _adTrigger = nullptr;
}

void PurchaseAreaBehaviour::OnTriggerEnter(Collider& other) {
  if (PlayerBehavior* player = AsPlayer(other)) {
    _player = player;
    Arm();
  }
}

void PurchaseAreaBehaviour::OnTriggerExit(Collider& other) {
  if (AsPlayer(other) == nullptr) return;
  Disarm();
  _player = nullptr;
}

void PurchaseAreaBehaviour::Arm() {
  if (!_player || _isBlocked || _target->IsOpened()) return;
  // The former pad goes first, while `armedPad` still names it. Disarm does nothing for a pad that
  // is not armed, so in the other order its handlers would stay on the buttons.
  if (armedPad) armedPad->Disarm();
  armedPad = this;
  UIGame& page = UIController::GamePage();
  page.ActivateZoneAdButton(*_target);
  page.PurchaseButton().OnClick().Add(this, &PurchaseAreaBehaviour::ProcessPurchaseOnButton);
  page.AdsButton().OnClick().Add(this, &PurchaseAreaBehaviour::ProcessPurchaseOnAdd);
}

// Pads may be left late: on stepping from A to B, B arms before A reports the exit, and A's call
// then ends at the first test and leaves B's buttons alone.
void PurchaseAreaBehaviour::Disarm() {
  if (armedPad != this) return;
  armedPad = nullptr;
  if (_player && _target) _player->ResetPurchaseObject(*_target);
  UIGame* page = UIController::FindGamePage();
  // `armedPad` is already cleared by now, so the pad counts as disarmed even when there is no page
  // to take the handlers from.
  if (page == nullptr) return;
  page->DisableZoneAdButton();
  page->PurchaseButton().OnClick().RemoveAll(this);
  page->AdsButton().OnClick().RemoveAll(this);
}

// `_player` is set here, because Arm adds this handler only with a player present and Disarm
// removes it before the player is cleared. When the balance is too low the notice is shown, and
// ProcessPurchase refuses by the same check.
void PurchaseAreaBehaviour::ProcessPurchaseOnButton() {
  IPurchaseObject& target = *_target;
  if (!CurrenciesController::HasAmount(target.PriceCurrencyType(), target.PriceAmount())) {
    PopUpManager::Instance().ShowNotEnoughCashNotification();
  }
  _player->ProcessPurchase(target);
  UIController::GamePage().DisableZoneAdButton(&target);
}

void PurchaseAreaBehaviour::ProcessPurchaseOnAdd() { Log::Info("Add Clicked"); }

}  // namespace paws::clinic
