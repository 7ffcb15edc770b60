#pragma once

#include "clinic/world/game/save_controller.h"
#include "clinic/world/money/currency.h"
#include "platform/scene/component.h"

namespace paws::clinic {

class CurrenciesUIController;

/// The balances. They stop at the limits of int; nothing else keeps one from going below zero.
class CurrenciesController final : public Component, public ISaveController {
 public:
  static void Describe(Schema<CurrenciesController>& schema);

  void Initialise();

  static bool HasAmount(CurrencyType type, int amount);
  static int Get(CurrencyType type);
  /// Throws for a type that the database lacks, as everything here does.
  static Currency& GetCurrency(CurrencyType type);

  static void Set(CurrencyType type, int amount, bool redrawUI = true);
  /// Also writes the save at once.
  static void Add(CurrencyType type, int amount, bool redrawUI = true);
  static void Substract(CurrencyType type, int amount, bool redrawUI = true);

  /// With the new balance and the difference, which is 0 for `Set`.
  static inline Event<CurrencyType, int, int> OnCurrencyAmountChanged;

  std::string_view UniqueSaveName() const override { return "currency"; }
  void Load(const SavedRecord* saveObject) override;
  SavedRecord Save() const override;

 private:
  Currency* Find(CurrencyType type) const;
  static void Announce(const Currency& currency, int difference, bool redrawUI);

  CurrenciesDatabase* _currenciesDatabase = nullptr;
  Ref<CurrenciesUIController> _currenciesUIController;
};

}  // namespace paws::clinic
