/*
 * Registers the limits for a room's nurses in the schema, and answers whether the money in hand
 * covers one nurse's price and which nurse is hired next.
 */
#include "clinic/world/zones/nurse_settings.h"

#include "clinic/world/money/currencies_controller.h"
#include "platform/content/schema.h"

namespace paws::clinic {

void NurseSettings::Describe(Schema<NurseSettings>& schema) {
  schema.Field("price", &NurseSettings::price).AtLeast(0);
  schema.Field("title", &NurseSettings::title);
  schema.Field("preview", &NurseSettings::preview);
}

bool NurseSettings::EnoughMoney() const {
  return CurrenciesController::HasAmount(CurrencyType::Money, price);
}

void NurseZoneSettings::Describe(Schema<NurseZoneSettings>& schema) {
  constexpr int kSecretaryRows = 4;
  schema.Field("nurseSettings", &NurseZoneSettings::nurseSettings).AtMost(kSecretaryRows);
  schema.Field("openedNurses", &NurseZoneSettings::openedNurses).AtLeast(0);
}

// `openedNurses` doubles as the index of the next nurse: with 3 entries and 2 hired it gives entry
// 2, with 3 hired null.
const NurseSettings* NurseZoneSettings::GetNextNurseSettings() const {
  return openedNurses < std::ssize(nurseSettings) ? &nurseSettings.at(openedNurses) : nullptr;
}

}  // namespace paws::clinic
