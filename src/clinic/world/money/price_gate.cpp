/*
 * Compares the money balance with the price on every update and makes the button on the same
 * object interactable when it suffices, equality included.
 */
#include "clinic/world/money/price_gate.h"

#include "clinic/world/money/currencies_controller.h"
#include "platform/content/schema.h"
#include "platform/ui/button.h"

namespace paws::clinic {

void PriceGate::Describe(Schema<PriceGate>& schema) {
  schema.Field("price", &PriceGate::_price).Required().AtLeast(0);
}

void PriceGate::OnUpdate() {
  Object().Require<Button>().SetInteractable(
      CurrenciesController::HasAmount(CurrencyType::Money, _price));
}

}  // namespace paws::clinic
