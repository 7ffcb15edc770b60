/*
 * Reads the settings of elements from content and refuses values outside their ranges. Prices and
 * drops have a short list form, so a Read overload takes each apart by hand; the larger structs
 * bind named fields through Describe. Limits on one value sit on its field, while rules that link
 * two values are checks on the whole struct.
 */
#include "merge/model/configs/element_settings.h"

#include "merge/model/configs/element_config.h"
#include "platform/content/schema.h"

namespace paws::merge {
namespace {

// Small enough that no product of two design values, and no sum of weights, overflows.
constexpr int kMaxCount = 10'000;
// One day, 86,400 seconds. Charging 10,000 items at this pace takes 864,000,000 seconds, which
// still fits a 32-bit int.
constexpr int kMaxChargeTime = 24 * 60 * 60;

}  // namespace

void Read(const Content& content, CurrencySettings& settings) {
  if (content.IsNumber()) {
    // The currency is not named, so it keeps its default: a bare 5 reads as 5 of Soft.
    settings = {.amount = content.As<int>()};
  } else {
    const std::vector<Content> items = content.Items();
    if (items.size() != 2) content.Expected("[amount, currency]");
    // Content puts the amount first, the struct the currency, hence the crossed indices: `[5,
    // "Hard"]` gives Hard and 5.
    settings = {.currency = items[1].As<CurrencyType>(), .amount = items[0].As<int>()};
  }
  // Tested after both branches, so the bare and the paired form obey the same limit. Zero passes,
  // as it marks an action that is not offered.
  if (settings.amount < 0) content.Expected("an amount of at least 0");
}

void Read(const Content& content, GeneratableElement& item) {
  const std::vector<Content> items = content.Items();
  // A null element is refused here, so an entry that passes names something to drop.
  if (items.size() != 2 || items[0].IsNull()) content.Expected("[element, weight]");
  item = {items[0].As<const ElementConfig*>(), items[1].As<int>()};
  if (item.possibility < 0 || item.possibility > kMaxCount) {
    // The complaint is made on the weight itself rather than on the whole pair.
    items[1].Expected("a weight from 0 to " + std::to_string(kMaxCount));
  }
}

void ConsumableSettings::Describe(Schema<ConsumableSettings>& schema) {
  schema.Field("target", &ConsumableSettings::target).Required();
  schema.Field("operation", &ConsumableSettings::operation);
  schema.Field("value", &ConsumableSettings::value).Required().AtLeast(0);
}

void ElementCommonSettings::Describe(Schema<ElementCommonSettings>& schema) {
  schema.Field("name", &ElementCommonSettings::name);
  schema.Field("description", &ElementCommonSettings::description);
  schema.Field("icon", &ElementCommonSettings::icon);
  schema.Field("sellCostSettings", &ElementCommonSettings::sellCostSettings);
  schema.Field("splitCostSettings", &ElementCommonSettings::splitCostSettings);
  schema.Field("unlockCostSettings", &ElementCommonSettings::unlockCostSettings);
  schema.Field("consumableSettings", &ElementCommonSettings::consumableSettings);
}

void ElementGeneratorSettings::Describe(Schema<ElementGeneratorSettings>& schema) {
  using Settings = ElementGeneratorSettings;
  schema.Field("isUnlimited", &Settings::isUnlimited);
  schema.Field("stack", &Settings::stack).Positive().AtMost(kMaxCount);
  // No upper limit of its own: the check against maxDrop below holds it to kMaxCount as well.
  schema.Field("minDrop", &Settings::minDrop).Positive();
  schema.Field("maxDrop", &Settings::maxDrop).Positive().AtMost(kMaxCount);
  schema.Field("chargeTime", &Settings::chargeTime).Positive().AtMost(kMaxChargeTime);
  schema.Field("charged", &Settings::charged);
  schema.Field("skipChargeCostSettings", &Settings::skipChargeCostSettings);
  schema.Field("needOpen", &Settings::needOpen);
  // Zero is allowed for generators that need no opening; the last check rules it out for those
  // that do.
  schema.Field("openTime", &Settings::openTime).AtLeast(0);
  schema.Field("skipOpenCostSettings", &Settings::skipOpenCostSettings);
  schema.Field("generateBlocked", &Settings::generateBlocked);
  schema.Field("generateItems", &Settings::generateItems).Required();
  schema.Check([](const Settings& settings) { return settings.minDrop <= settings.maxDrop; },
               "minDrop is greater than maxDrop");
  schema.Check([](const Settings& settings) { return !settings.needOpen || settings.openTime > 0; },
               "needOpen calls for an openTime above 0");
}

}  // namespace paws::merge
