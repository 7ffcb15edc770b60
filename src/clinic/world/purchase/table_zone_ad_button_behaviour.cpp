/*
 * Fades a purchase panel in and out, and grants its purchase as a reward. Initialise binds one
 * purchase and fills in the texts; both reward operations then go through OpenForFree. _isActive
 * turns at the start of a fade, not at its end, so a repeated Show or Hide does nothing.
 */
#include "clinic/world/purchase/table_zone_ad_button_behaviour.h"

#include "clinic/world/game/save_controller.h"
#include "platform/content/schema.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"

namespace paws::clinic {
namespace {

constexpr float kFadeInSeconds = 0.3F;
constexpr float kFadeOutSeconds = 0.2F;

void OpenForFree(IPurchaseObject* purchase) {
  if (purchase == nullptr || purchase->IsOpened()) return;
  // Pays only the rest: with a price of 100 and 30 placed, 70 is added. Payment comes first,
  // because an opened purchase takes no more currency.
  purchase->PlaceCurrency(purchase->RemainingAmount());
  purchase->OnPurchaseCompleted();
}

}  // namespace

void TableZoneAdButtonBehaviour::Describe(Schema<TableZoneAdButtonBehaviour>& schema) {
  using Self = TableZoneAdButtonBehaviour;
  schema.Field("canvasGroup", &Self::_canvasGroup).Required();
  schema.Field("titleText", &Self::_titleText).Required();
  schema.Field("priceText", &Self::_priceText).Required();
  schema.Operation("RewardAdBedPurchase", &Self::RewardAdBedPurchase);
  schema.Operation("RewardPurchase", &Self::RewardPurchase);
}

void TableZoneAdButtonBehaviour::Initialise(IPurchaseObject& purchaseObject) {
  _purchaseObject = &purchaseObject;
  _titleText->SetText(purchaseObject.Title());
  _priceText->SetText(CurrenciesHelper::Format(purchaseObject.PriceAmount()));
  Object().SetActive(true);
  // Cleared so that Show does not return early when the panel is already up for another purchase.
  _isActive = false;
  _canvasGroup->SetAlpha(0);
  Show();
}

void TableZoneAdButtonBehaviour::Show() {
  if (_isActive) return;
  _isActive = true;
  _canvasGroup->SetInteractable(true);
  _canvasGroup->Fade(1, kFadeInSeconds).Ease(Easing::QuintOut);
}

void TableZoneAdButtonBehaviour::Hide() {
  if (!_isActive) return;
  _isActive = false;
  _canvasGroup->SetInteractable(false);
  _canvasGroup->Fade(0, kFadeOutSeconds).Ease(Easing::QuintIn).Then(this, [this] {
    Object().SetActive(false);
  });
}

void TableZoneAdButtonBehaviour::RewardAdBedPurchase() {
  // The purchase is captured now, so a later Initialise cannot redirect this reward.
  Tween::After(this, 0, [purchase = _purchaseObject] {
    OpenForFree(purchase);
    SaveController::ForceSave();
  });
  Hide();
}

void TableZoneAdButtonBehaviour::RewardPurchase() { OpenForFree(_purchaseObject); }

}  // namespace paws::clinic
