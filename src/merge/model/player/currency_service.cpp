/*
 * Takes prices from the player's balances and credits them back, working on the shared user model.
 * Both operations find the balance through one lookup by currency, change it in place and then ask
 * for the user save, so a refused payment changes and saves nothing.
 */
#include "merge/model/player/currency_service.h"

#include "merge/board/panels/notices.h"
#include "merge/model/player/user_service_model.h"
#include "merge/model/saves/game_save_service.h"

namespace paws::merge {

void CurrencyService::Introduce(Injector& inject) { inject(_saveService, _user); }

bool CurrencyService::TryPay(CurrencySettings price) {
  Bindable<int>* balance = Balance(price.currency);
  if (balance == nullptr) return false;
  // A balance equal to the price is enough: 50 pays for 50, while 49 is refused.
  if (balance->Value() < price.amount) {
    if (price.currency == CurrencyType::Soft) NotEnoughCash::Show();
    return false;
  }
  NumericExtensions::ApplyOperation(*balance, ConsumableOperationType::Subtract, price.amount);
  // A purchase: what it bought is queued in the same frame, and written with it.
  _saveService->SaveSoon(GameSaveType::User);
  return true;
}

void CurrencyService::Sell(CurrencySettings price) {
  Bindable<int>* balance = Balance(price.currency);
  if (balance == nullptr) return;
  NumericExtensions::ApplyOperation(*balance, ConsumableOperationType::Add, price.amount);
  _saveService->Save(GameSaveType::User);
}

Bindable<int>* CurrencyService::Balance(CurrencyType currency) const {
  switch (currency) {
    case CurrencyType::Soft:
      return &_user->softCurrency;
    case CurrencyType::Hard:
      return &_user->hardCurrency;
    case CurrencyType::Splitter:
      return &_user->splitters;
    case CurrencyType::Energy:
      return &_user->energy;
  }
  // Reached by a value outside the four cases: TryPay then returns false without a notice, and
  // Sell does nothing.
  return nullptr;
}

}  // namespace paws::merge
