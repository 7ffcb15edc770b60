/*
 * Shows balances as counters on the game page. CurrenciesUIController takes a panel from its pool
 * for each currency type that is to be displayed and remembers it by type; later redraws go
 * through that map to the panel, which formats the amount and resizes itself.
 */
#include "clinic/world/money/currency_ui.h"

#include <array>

#include "platform/content/schema.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace paws::clinic {
namespace {

constexpr float kFadeSeconds = 0.3F;

}  // namespace

Vec2 UIHelper::GetPanelSize(int charactersCount) {
  constexpr float kHeight = 115;
  static constexpr std::array<float, 6> kWidths{200, 215, 240, 268, 272, 300};
  const bool isListed = charactersCount >= 0 && charactersCount < std::ssize(kWidths);
  // Lengths beyond the table get the last width. The text "999" arrives as 2 and gets 240.
  return {isListed ? kWidths.at(charactersCount) : kWidths.back(), kHeight};
}

void CurrencyUI::Describe(Schema<CurrencyUI>& schema) {
  schema.Field("text", &CurrencyUI::_text).Required();
  schema.Field("icon", &CurrencyUI::_icon).Required();
  schema.Field("canvasGroup", &CurrencyUI::_canvasGroup).Required();
}

void CurrencyUI::Initialise(const Currency& currency) {
  _icon->SetSprite(currency.icon);
  SetAmount(currency.amount);
}

void CurrencyUI::SetAmount(int amount) {
  // This string is shared by all counters, so it must be written before the event for listeners to
  // read the new text, and the next counter's write replaces it.
  Currency_Type = CurrenciesHelper::Format(amount);
  _text->SetText(Currency_Type);
  GetRect().SetSize(UIHelper::GetPanelSize(static_cast<int>(Currency_Type.size()) - 1));
  OnTextChanged.Raise();
}

void CurrencyUI::Show() {
  // Activated first, since the fade is to be seen; Hide does the reverse and deactivates only once
  // its fade has ended.
  Object().SetActive(true);
  _fade = _canvasGroup->Fade(1, kFadeSeconds);
}

void CurrencyUI::Hide() {
  _fade = _canvasGroup->Fade(0, kFadeSeconds).Then(this, [this] { Object().SetActive(false); });
}

void CurrenciesUIController::Describe(Schema<CurrenciesUIController>& schema) {
  schema.Field("panelObject", &CurrenciesUIController::_panelPool).Required();
  schema.Field("parentTrasnform", &CurrenciesUIController::_parent).Required();
}

void CurrenciesUIController::Initialise(const std::vector<Currency>& currencies) {
  _panelPool.SetHome(*_parent);
  // Returning the panels and clearing the map lets this run again without keeping counters from
  // the previous call.
  _panelPool.ReturnAll();
  _activePanelsUI.clear();
  for (const Currency& currency : currencies) {
    if (!currency.displayAlways || _activePanelsUI.contains(currency.currencyType)) continue;
    auto& panel = _panelPool.Get().Require<CurrencyUI>();
    panel.Initialise(currency);
    _activePanelsUI[currency.currencyType] = &panel;
  }
}

void CurrenciesUIController::RedrawCurrency(CurrencyType type, int amount) {
  const auto found = _activePanelsUI.find(type);
  // Currencies without a counter are ignored, so callers need not check displayAlways.
  if (found != _activePanelsUI.end()) found->second->SetAmount(amount);
}

}  // namespace paws::clinic
