/*
 * Describes how currencies are stored and configured, and turns a balance into short text for
 * display. Only the type and amount go into the save; icon, model and visibility come from the
 * database asset.
 */
#include "clinic/world/money/currency.h"

#include <array>
#include <cstdint>

#include <fmt/core.h>

#include "platform/content/schema.h"
#include "platform/storage/record.h"

namespace paws::clinic {

void Currency::Save::Fields(RecordFields& field) {
  field("currencyType", currencyType);
  field("amount", amount);
}

void Currency::Describe(Schema<Currency>& schema) {
  schema.Field("currencyType", &Currency::currencyType);
  schema.Field("icon", &Currency::icon).Required();
  schema.Field("model", &Currency::pool);
  schema.Field("displayAlways", &Currency::displayAlways);
}

std::string Currency::AmountFormatted() const { return CurrenciesHelper::Format(amount); }

void CurrenciesSave::Fields(RecordFields& field) { field("currenciesSaves", currenciesSaves); }

void CurrenciesDatabase::Describe(Schema<CurrenciesDatabase>& schema) {
  schema.Field("currencies", &CurrenciesDatabase::currencies).Required();
}

std::string CurrenciesHelper::Format(int value) {
  constexpr int64_t kThousand = 1000;
  int64_t unit = 1;
  int divisions = 0;
  // For 1050 one pass gives unit 1000 and one division, hence "K". Negative values never enter the
  // loop and are printed in full.
  while (value / unit >= kThousand) {
    unit *= kThousand;
    ++divisions;
  }
  const int64_t whole = value / unit;
  if (divisions == 0 || whole >= 100) return fmt::format("{}{}", whole, GetDigits(divisions));

  // Rounded in whole numbers, so that a half always goes up.
  const int decimals = whole >= 10 ? 1 : 2;
  const int64_t parts = decimals == 1 ? 10 : 100;
  // Adding half a unit before dividing rounds: 1050 gives (105000 + 500) / 1000 = 105, printed as
  // 1.05. Likewise 99950 gives 1000 tenths, which ends as 100K.
  const int64_t rounded = (value * parts + unit / 2) / unit;
  std::string text = fmt::format("{}.{:0{}}", rounded / parts, rounded % parts, decimals);
  // The point stops this search, so zeros of the whole part survive: "10.00" becomes "10." and
  // then "10".
  text.erase(text.find_last_not_of('0') + 1);
  if (text.ends_with('.')) text.pop_back();
  return text.append(GetDigits(divisions));
}

std::string_view CurrenciesHelper::GetDigits(int index) {
  static constexpr std::array<std::string_view, 6> kDigits{"", "K", "M", "B", "T", "Qa"};
  return index >= 0 && index < std::ssize(kDigits) ? kDigits.at(index) : "";
}

}  // namespace paws::clinic
