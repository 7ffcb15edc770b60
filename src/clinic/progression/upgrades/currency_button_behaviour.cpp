/*
 * Draws a price button: the icon and amount are set from a currency and a price, and the
 * background and text colour follow whether the balance covers it. `Initialise` comes first, as
 * `Redraw` reads the price stored there. Nothing here listens to the balance, so the owner has to
 * call `Redraw` when it changes.
 */
#include "clinic/progression/upgrades/currency_button_behaviour.h"

#include "clinic/world/money/currencies_controller.h"
#include "platform/content/schema.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace paws::clinic {

void CurrencyButtonBehaviour::Describe(Schema<CurrencyButtonBehaviour>& schema) {
  using Self = CurrencyButtonBehaviour;
  schema.Field("buttonImage", &Self::_buttonImage).Required();
  schema.Field("currencyImage", &Self::_currencyImage).Required();
  schema.Field("currencyAmountText", &Self::_currencyAmountText).Required();
  schema.Field("activeBackgroundSprite", &Self::_activeBackgroundSprite);
  schema.Field("unactiveBackgroundSprite", &Self::_unactiveBackgroundSprite);
  schema.Field("activeTextColor", &Self::_activeTextColor);
  schema.Field("unactiveTextColor", &Self::_unactiveTextColor);
}

void CurrencyButtonBehaviour::Initialise(CurrencyType currencyType, int requiredAmount) {
  _currencyType = currencyType;
  _requiredAmount = requiredAmount;
  _currencyImage->SetSprite(CurrenciesController::GetCurrency(currencyType).icon);
  SetText(CurrenciesHelper::Format(requiredAmount));
  Redraw();
}

void CurrencyButtonBehaviour::Redraw() {
  SetLook(CurrenciesController::HasAmount(_currencyType, _requiredAmount));
}

void CurrencyButtonBehaviour::SetText(std::string text) {
  _currencyAmountText->SetText(std::move(text));
}

// The look lasts until the next call: a `Redraw` after `Enable` or `Disable` goes back to what the
// balance says.
void CurrencyButtonBehaviour::SetLook(bool active) {
  _buttonImage->SetSprite(active ? _activeBackgroundSprite : _unactiveBackgroundSprite);
  _currencyAmountText->SetColor(active ? _activeTextColor : _unactiveTextColor);
}

}  // namespace paws::clinic
