/*
 * Draws the rows of the secretary's window, nurses and upgrades, and carries out their purchases.
 * Each kind of row works out its offer and price and passes them to ShowOffer in the shared base,
 * which sets the buttons, the finished mark and the opacity, and colours the price by what the
 * player can pay. The paid purchases check the current state and the balance again before changing
 * anything. Hires go through the window, upgrades straight to the upgrade object.
 */
#include "clinic/progression/secretary/secretary_rows.h"

#include <algorithm>
#include <array>

#include <fmt/core.h>

#include "clinic/progression/achievements/counter_keys.h"
#include "clinic/progression/secretary/ui_secretary_window.h"
#include "clinic/progression/upgrades/upgrades.h"
#include "clinic/world/game/save_controller.h"
#include "clinic/world/items/pop_up_manager.h"
#include "clinic/world/money/currencies_controller.h"
#include "clinic/world/zones/nurse_settings.h"
#include "platform/content/schema.h"
#include "platform/storage/prefs.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace paws::clinic {
namespace {

constexpr float kDimmedAlpha = 0.6F;
// The row at place 0 starts to fade after 0.2 seconds, the one at place 3 after 0.2 + 3 * 0.09 =
// 0.47, and that one is done at 1.07.
constexpr float kFirstFadeDelay = 0.2F;
constexpr float kFadeDelayPerRow = 0.09F;
constexpr float kFadeSeconds = 0.6F;

// Names and prices are both indexed by the nurse's id, so a new nurse needs an entry in each. An
// id beyond the end throws from at.
constexpr std::array kNurseName{"Nurse Poppy", "Nurse Milo", "Nurse Hazel", "Nurse Otis"};
constexpr std::array kNursePrice{50, 60, 80, 150};

bool CanPay(int price) { return CurrenciesController::HasAmount(CurrencyType::Money, price); }

}  // namespace

void SecretaryRow::Describe(Schema<SecretaryRow>& schema) {
  schema.Field("iconImage", &SecretaryRow::_iconImage).Required();
  schema.Field("nameText", &SecretaryRow::_nameText).Required();
  schema.Field("buttonImage", &SecretaryRow::_buttonImage).Required();
  schema.Field("buttonActiveColor", &SecretaryRow::_buttonActiveColor);
  schema.Field("buttonDisableColor", &SecretaryRow::_buttonDisableColor);
  schema.Field("adsButtonObject", &SecretaryRow::_adsButtonObject).Required();
  schema.Field("finishedObject", &SecretaryRow::_finishedObject).Required();
  schema.Field("priceText", &SecretaryRow::_priceText).Required();
}

CanvasGroup& SecretaryRow::GetCanvasGroup() const { return Object().Require<CanvasGroup>(); }

// The tween runs from 0 to 1 and is multiplied by _alpha at each step, so an offer that changes
// during the fade still ends at its own opacity: 0.6 for a later row, 1 for the others.
void SecretaryRow::FadeIn(int place) {
  _fade.Kill();
  GetCanvasGroup().SetAlpha(0);
  _fade = Tween::Value(this, 0, 1, kFadeSeconds,
                       [this](float shown) { GetCanvasGroup().SetAlpha(shown * _alpha); })
              .Delay(kFirstFadeDelay + kFadeDelayPerRow * static_cast<float>(place))
              .Ease(Easing::SineOut);
}

void SecretaryRow::ShowAtOnce() {
  _fade.Kill();
  GetCanvasGroup().SetAlpha(1);
}

// Works from the price kept by the last ShowOffer, so a change of balance can be shown without
// working out the offer again.
void SecretaryRow::RedrawPrice() {
  const bool affordable = CanPay(_price);
  _buttonImage->SetColor(affordable ? _buttonActiveColor : _buttonDisableColor);
  _priceText->SetAlpha(affordable ? 1 : kDimmedAlpha);
  _priceText->SetText(CurrenciesHelper::Format(_price));
}

void SecretaryRow::ShowOffer(Offer offer, int price) {
  _price = price;
  // Only a row whose turn has not come is dimmed; a finished one keeps full opacity.
  _alpha = offer == Offer::Later ? kDimmedAlpha : 1;
  _buttonImage->Object().SetActive(offer == Offer::Open);
  _adsButtonObject->SetActive(offer == Offer::Open);
  _finishedObject->SetActive(offer == Offer::Finished);
  // During a fade the tween applies the new _alpha itself; setting it here as well would make the
  // row jump.
  if (!_fade.IsActive()) GetCanvasGroup().SetAlpha(_alpha);
  RedrawPrice();
}

void DoctorUIPanel::Describe(Schema<DoctorUIPanel>& schema) {
  schema.Extends<SecretaryRow>();
  schema.Field("arrowImage", &DoctorUIPanel::_arrowImage).Required();
  schema.Operation("PurchaseButton", &DoctorUIPanel::PurchaseButton);
  schema.Operation("RewardAdNursePurchase", &DoctorUIPanel::RewardAdNursePurchase);
}

void DoctorUIPanel::Initialise(UISecretaryWindow& window, int id,
                               const NurseSettings& nurseSettings, int openedIndex) {
  _uiSecretaryWindow = &window;
  _id = id;
  _nameText->SetText(kNurseName.at(id));
  _iconImage->SetSprite(nurseSettings.preview);
  HideArrow();
  Redraw(openedIndex);
}

// Nurses are hired in order. With openedIndex 2, ids 0 and 1 are finished, 2 is open and 3 comes
// later.
void DoctorUIPanel::Redraw(int openedIndex) {
  const Offer offer = _id < openedIndex    ? Offer::Finished
                      : _id == openedIndex ? Offer::Open
                                           : Offer::Later;
  ShowOffer(offer, kNursePrice.at(_id));
  // A redraw only takes the arrow away, once the row is no longer the open one; it never puts it
  // up.
  if (offer != Offer::Open) HideArrow();
}

void DoctorUIPanel::PurchaseButton() {
  // The rows are redrawn a frame after a hire, so this one's button may be out of date.
  if (_uiSecretaryWindow->OpenedNurses() != _id) return;
  const int price = kNursePrice.at(_id);
  if (!CanPay(price)) {
    PopUpManager::Instance().ShowNotEnoughCashNotification();
    return;
  }
  // The hire, its price and its count reach the disk in one step.
  SaveController::TieKey(CounterKeys::kNursesHired);
  Prefs::AddInt(CounterKeys::kNursesHired, 1);
  _uiSecretaryWindow->OnNursePurchased();
  CurrenciesController::Substract(CurrencyType::Money, price);
  SaveController::SaveSoon();
}

// Takes no money, and writes the save at once where a paid hire asks for one soon.
void DoctorUIPanel::RewardAdNursePurchase() {
  _uiSecretaryWindow->OnNursePurchased();
  SaveController::MarkAsSaveIsRequired();
  SaveController::Save();
}

void UpgradeUIPanel::Describe(Schema<UpgradeUIPanel>& schema) {
  schema.Extends<SecretaryRow>();
  schema.Field("levelText", &UpgradeUIPanel::_levelText).Required();
  schema.Operation("PurchaseButton", &UpgradeUIPanel::PurchaseButton);
  schema.Operation("PurchaseAdButton", &UpgradeUIPanel::PurchaseAdButton);
}

void UpgradeUIPanel::Initialise(BaseUpgrade& upgrade) {
  _upgrade = &upgrade;
  _nameText->SetText(upgrade.Title());
  _iconImage->SetSprite(upgrade.Icon());
  Redraw();
}

void UpgradeUIPanel::Redraw() {
  const BaseUpgradeStage* next = _upgrade->NextStage();
  // No next stage means the upgrade is complete, and 0 then fills the place of a price.
  ShowOffer(next != nullptr ? Offer::Open : Offer::Finished, next != nullptr ? next->price : 0);
  // Levels count from 0 and are shown from 1. With five stages, level 0 reads LVL 1, and level 4
  // or above reads LVL 5. There must be at least one stage, since clamp needs an upper bound that
  // is not below the lower.
  const int level = std::clamp(_upgrade->UpgradeLevel(), 0, _upgrade->StagesCount() - 1);
  _levelText->SetText(fmt::format("LVL {}", level + 1));
}

void UpgradeUIPanel::PurchaseButton() {
  const BaseUpgradeStage* next = _upgrade->NextStage();
  // Does nothing when the upgrade is complete or the money is short; unlike a hire, it shows no
  // notice.
  if (next == nullptr || !CanPay(next->price)) return;
  // The key is tied to the save before it is raised, so that the count is stored together with the
  // upgrade it counts. Only speed and strength have such a counter.
  const auto counted = [this](std::string_view key) {
    SaveController::TieKey(key);
    Prefs::AddInt(key, 1);
  };
  // The price is taken before UpgradeStage moves on, after which NextStage would no longer give
  // the stage being bought.
  CurrenciesController::Substract(CurrencyType::Money, next->price);
  if (_upgrade->Type() == UpgradeType::PlayerMovementSpeed) counted(CounterKeys::kSpeedBought);
  if (_upgrade->Type() == UpgradeType::PlayerStrength) counted(CounterKeys::kStrengthBought);
  _upgrade->UpgradeStage();
  SaveController::SaveSoon();
}

void UpgradeUIPanel::PurchaseAdButton() {
  // The balance plays no part here; the one condition is that a stage remains.
  if (_upgrade->NextStage() == nullptr) return;
  _upgrade->UpgradeStage();
  // Watched for, so it is kept as a bought one is, and not left to the autosave.
  SaveController::SaveSoon();
}

}  // namespace paws::clinic
