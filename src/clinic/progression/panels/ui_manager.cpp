/*
 * Serves the clinic's shared panels: balance labels, outside links, saving on request and an
 * object held back until the tutorial is cleared. OnCreated sets the link buttons and subscribes
 * to changes of the balance text, while OnUpdate polls the tutorial.
 */
#include "clinic/progression/panels/ui_manager.h"

#include "clinic/progression/tutorial/tutorial_controller.h"
#include "clinic/world/money/currencies_controller.h"
#include "clinic/world/money/currency_ui.h"
#include "platform/content/schema.h"
#include "platform/services/device.h"
#include "platform/storage/prefs.h"
#include "platform/ui/motion.h"
#include "platform/ui/text.h"

namespace paws::clinic {

void UIManager::Link::Describe(Schema<Link>& schema) {
  schema.Field("url", &Link::url);
  schema.Field("button", &Link::button);
}

void UIManager::Link::Open() const {
  if (!url.empty()) Device::OpenUrl(url);
}

void UIManager::Describe(Schema<UIManager>& schema) {
  schema.Field("setting", &UIManager::_setting).Required();
  schema.Field("currencyAmountTxt", &UIManager::_currencyAmountTxt);
  schema.Field("privacypolicy", &UIManager::_privacypolicy);
  schema.Field("rateus", &UIManager::_rateus);
  schema.Field("moregame", &UIManager::_moregame);
  schema.Field("saveReceipt", &UIManager::_saveReceipt);
  schema.Field("afterTutorial", &UIManager::_afterTutorial);
  schema.Operation("Settings", &UIManager::Settings);
  schema.Operation("AddCurrency", &UIManager::AddCurrency);
  schema.Operation("SaveGame", &UIManager::SaveGame);
  schema.Operation("PrivacyBtn", &UIManager::PrivacyBtn);
  schema.Operation("MoreGameBtn", &UIManager::MoreGameBtn);
  schema.Operation("RateUsGame", &UIManager::RateUsGame);
}

void UIManager::UpdateCurrencyAmount() {
  // Currency_Type is the text itself, ready for display, so every label shows the same string.
  for (const auto& text : _currencyAmountTxt) text->SetText(CurrencyUI::Currency_Type);
}

void UIManager::AddCurrency(int money) {
  CurrenciesController::Add(CurrencyType::Money, money);
  UpdateCurrencyAmount();
}

void UIManager::SaveGame() {
  // Marked first so that a save is due even if nothing has changed. A mark still standing after
  // Save then means that the clinic was not written.
  SaveController::MarkAsSaveIsRequired();
  SaveController::Save();
  // Prefs::Save comes first in the condition so that it runs whatever became of the clinic; in the
  // other order, a failed clinic save would skip it.
  const bool isSaved = Prefs::Save() && !SaveController::IsSaveRequired();
  if (_saveReceipt) _saveReceipt->Show(isSaved ? "Saved!" : "The game could not be saved");
}

void UIManager::OnCreated() {
  // The addresses are looked at once, here. A link without a button is passed over.
  for (const Link* link : {&_privacypolicy, &_rateus, &_moregame}) {
    if (link->button) link->button->SetActive(!link->url.empty());
  }
  CurrencyUI::OnTextChanged.Add(this, &UIManager::UpdateCurrencyAmount);
  UpdateCurrencyAmount();
}

void UIManager::OnUpdate() {
  // ActiveSelf is asked before the tutorial, so once the object is active the tutorial is no
  // longer queried.
  if (_afterTutorial && !_afterTutorial->ActiveSelf() && TutorialController::IsCleared()) {
    _afterTutorial->SetActive(true);
  }
}

}  // namespace paws::clinic
