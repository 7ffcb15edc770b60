#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/content/resources.h"
#include "platform/core/enum_names.h"
#include "platform/render/sprite.h"
#include "platform/scene/object_pool.h"

namespace paws {
class RecordFields;
}  // namespace paws

namespace paws::clinic {

enum class CurrencyType { Money };
PAWS_ENUM_NAMES(CurrencyType, Money)

struct Currency {
  struct Save {
    CurrencyType currencyType = CurrencyType::Money;
    int amount = 0;

    void Fields(RecordFields& field);
  };

  static void Describe(Schema<Currency>& schema);
  std::string AmountFormatted() const;
  Save GetEmptySave() const { return {currencyType, 0}; }

  CurrencyType currencyType = CurrencyType::Money;
  Sprite icon;
  /// Copies of its model.
  ObjectPool pool;
  /// Whether the game page has a counter for it.
  bool displayAlways = false;
  /// The live balance; change it through `CurrenciesController`.
  int amount = 0;
};

struct CurrenciesSave {
  static constexpr std::string_view kRecordType = "CurrenciesSave";
  std::vector<Currency::Save> currenciesSaves;

  void Fields(RecordFields& field);
};

struct CurrenciesDatabase final : Asset {
  static void Describe(Schema<CurrenciesDatabase>& schema);

  std::vector<Currency> currencies;
};

class CurrenciesHelper {
 public:
  /// At most three digits and a suffix: 999, 1.05K, 12K, 2.15B.
  static std::string Format(int value);
  /// The suffix after that many divisions by a thousand; empty outside the table.
  static std::string_view GetDigits(int index);
};

}  // namespace paws::clinic
