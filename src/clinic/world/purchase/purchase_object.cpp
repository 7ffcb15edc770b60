/*
 * Keeps the payment and lock state that purchasable things share, and passes each change on to the
 * pad if there is one. Payments add up here, but reaching the price opens nothing; that takes a
 * separate call to OnPurchaseCompleted.
 */
#include "clinic/world/purchase/purchase_object.h"

#include "clinic/world/game/save_controller.h"
#include "clinic/world/purchase/purchase_area_behaviour.h"
#include "platform/content/schema.h"

namespace paws::clinic {

void Purchasable::Describe(Schema<Purchasable>& schema) {
  schema.Field("title", &Purchasable::_title);
  schema.Field("isPermanentOpened", &Purchasable::_isPermanentOpened);
  schema.Field("priceCurrencyType", &Purchasable::_priceCurrencyType);
  schema.Field("priceAmount", &Purchasable::_priceAmount).AtLeast(0);
  schema.Operation("Lock", &Purchasable::Lock);
  schema.Operation("Unlock", &Purchasable::Unlock);
}

void Purchasable::PlaceCurrency(int amount) {
  if (_isOpened) return;
  SaveController::MarkAsSaveIsRequired();
  // Added in 64 bits, so that a sum beyond the int range reaches Saturate whole instead of
  // overflowing first.
  _placedCurrencyAmount = Saturate(int64_t{_placedCurrencyAmount} + amount);
  if (_pad) _pad->SetAmount(RemainingAmount());
}

void Purchasable::SetUnlocked(bool unlocked) {
  _isUnlocked = unlocked;
  if (_pad) _pad->SetBlockState(!unlocked);
}

void Purchasable::RemovePadWithAnimation() {
  if (_pad) _pad->DisableWithAnimation();
  _pad = nullptr;
}

}  // namespace paws::clinic
