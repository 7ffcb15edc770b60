/*
 * Keeps the currency balances and passes each change on to the save system, the counters and the
 * listeners. The balances live in the database asset's entries, and the static methods reach them
 * through the one instance that Initialise sets, so it must run before them. Set, Add and
 * Substract share one path: find the entry, change it, request a save, then announce.
 */
#include "clinic/world/money/currencies_controller.h"

#include <algorithm>
#include <stdexcept>

#include "clinic/progression/pages/ui_controller.h"
#include "clinic/progression/pages/ui_game.h"
#include "clinic/world/money/currency_ui.h"
#include "platform/content/schema.h"
#include "platform/core/log.h"

namespace paws::clinic {
namespace {

Ref<CurrenciesController> instance;

}  // namespace

void CurrenciesController::Describe(Schema<CurrenciesController>& schema) {
  schema.Field("currenciesDatabase", &CurrenciesController::_currenciesDatabase).Required();
}

// Balances are zeroed before the save object is registered, because Load overwrites only the
// currencies that its record lists. The counters come last and show the amounts held at that
// moment.
void CurrenciesController::Initialise() {
  instance = this;
  _currenciesUIController = &UIController::GamePage().GetCurrenciesUIController();
  for (Currency& currency : _currenciesDatabase->currencies) {
    currency.pool.SetHome(Object());
    currency.amount = 0;
    // Find returns the first entry of a type, so a later duplicate fails this address comparison.
    // It is logged and stays in the list, but lookups keep using the first.
    if (Find(currency.currencyType) != &currency) {
      Log::Error("[Currency Syste]: Currency with type {} added to database twice!",
                 EnumName(currency.currencyType));
    }
  }
  SaveController::RegisterSaveObject(this);
  _currenciesUIController->Initialise(_currenciesDatabase->currencies);
}

Currency* CurrenciesController::Find(CurrencyType type) const {
  std::vector<Currency>& currencies = _currenciesDatabase->currencies;
  const auto found = std::ranges::find(currencies, type, &Currency::currencyType);
  return found == currencies.end() ? nullptr : &*found;
}

Currency& CurrenciesController::GetCurrency(CurrencyType type) {
  Currency* currency = instance->Find(type);
  if (currency == nullptr) {
    throw std::out_of_range(fmt::format("There is no currency {}", static_cast<int>(type)));
  }
  return *currency;
}

bool CurrenciesController::HasAmount(CurrencyType type, int amount) { return Get(type) >= amount; }

int CurrenciesController::Get(CurrencyType type) { return GetCurrency(type).amount; }

void CurrenciesController::Set(CurrencyType type, int amount, bool redrawUI) {
  Currency& currency = GetCurrency(type);
  currency.amount = amount;
  SaveController::MarkAsSaveIsRequired();
  Announce(currency, 0, redrawUI);
}

void CurrenciesController::Add(CurrencyType type, int amount, bool redrawUI) {
  Currency& currency = GetCurrency(type);
  // The sum is made in 64 bits, so it cannot overflow before it is clamped: 2147483000 + 1000
  // becomes 2147483647.
  currency.amount = Saturate(int64_t{currency.amount} + amount);
  SaveController::ForceSave();
  Announce(currency, amount, redrawUI);
}

void CurrenciesController::Substract(CurrencyType type, int amount, bool redrawUI) {
  Currency& currency = GetCurrency(type);
  currency.amount = Saturate(int64_t{currency.amount} - amount);
  SaveController::MarkAsSaveIsRequired();
  // Negated in 64 bits because the negative of the lowest int does not fit in an int.
  Announce(currency, Saturate(-int64_t{amount}), redrawUI);
}

void CurrenciesController::Announce(const Currency& currency, int difference, bool redrawUI) {
  if (redrawUI) {
    instance->_currenciesUIController->RedrawCurrency(currency.currencyType, currency.amount);
  }
  // Raised even when the redraw is skipped, so listeners hear of silent changes too.
  OnCurrencyAmountChanged.Raise(currency.currencyType, currency.amount, difference);
}

void CurrenciesController::Load(const SavedRecord* saveObject) {
  if (saveObject == nullptr) return;
  const auto save = saveObject->As<CurrenciesSave>();
  for (const Currency::Save& saved : save.currenciesSaves) {
    // A saved type that the database no longer has is skipped, not thrown on as in GetCurrency.
    if (Currency* currency = Find(saved.currencyType)) currency->amount = saved.amount;
  }
}

SavedRecord CurrenciesController::Save() const {
  CurrenciesSave save;
  for (const Currency& currency : _currenciesDatabase->currencies) {
    // A duplicate's empty balance would replace the real one at the next load.
    if (Find(currency.currencyType) != &currency) continue;
    save.currenciesSaves.push_back({currency.currencyType, currency.amount});
  }
  return SavedRecord(save);
}

}  // namespace paws::clinic
