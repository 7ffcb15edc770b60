/*
 * Decides which actions and texts the info panel offers for the selected board element. Each
 * OnTrySetup reads the element's state and config, fills its labels or price, and returns whether
 * its conditions hold. Blocked elements get Unlock if it has a price, while Sell, Split, Open and
 * both kinds of skipping require an element that is not blocked. Two entries also follow live
 * values, the splitter count and the opening countdown, and the countdown has to be released again
 * through OnClear.
 */
#include "merge/board/info_panel/element_info_entries.h"

#include "framework/di/di_container.h"
#include "framework/helpers/time_extensions.h"
#include "merge/board/field/field_logic_model.h"
#include "merge/board/panels/notices.h"
#include "merge/model/configs/element_config.h"
#include "merge/model/player/user_service_model.h"
#include "platform/content/schema.h"
#include "platform/ui/text.h"

namespace paws::merge {
namespace {

bool IsBlocked(const FieldElement& element) { return element.infoParameters.isBlocked; }

// Shared by the paid and the advertisement entry, so both appear for the same elements. The config
// must have a skip price above 0 even for the advertisement: with amount 0 neither is offered.
bool CanSkipCharging(const FieldElement& element) {
  return element.IsEmptyGenerator() && !IsBlocked(element) &&
         element.Config().GeneratorSettings().skipChargeCostSettings.amount > 0;
}

}  // namespace

void ElementCommonInfo::Describe(Schema<ElementCommonInfo>& schema) {
  schema.Field("nameLabel", &ElementCommonInfo::_nameLabel).Required();
  schema.Field("descriptionLabel", &ElementCommonInfo::_descriptionLabel).Required();
}

bool ElementCommonInfo::OnTrySetup(FieldElement& element) {
  _nameLabel->SetText(element.infoParameters.name);
  _descriptionLabel->SetText(element.infoParameters.description);
  return true;
}

void ElementDeleteInfo::Describe(Schema<ElementDeleteInfo>& schema) {
  schema.Extends<ElementInfo>();
}

bool ElementDeleteInfo::OnTrySetup(FieldElement& element) {
  // A generator or a blocked element only disables the button; the result stays true, so the entry
  // itself still applies.
  EnableButton(!element.generatorParameters && !IsBlocked(element));
  return true;
}

void ElementSellInfo::Describe(Schema<ElementSellInfo>& schema) { schema.Extends<ElementInfo>(); }

bool ElementSellInfo::OnTrySetup(FieldElement& element) {
  const CurrencySettings price = element.Config().CommonSettings().sellCostSettings;
  ShowPrice(price);
  // Sell needs an element that is not blocked and ElementUnlockInfo needs a blocked one, so the
  // two never apply together. A price of 0 means not for sale.
  return price.amount > 0 && !IsBlocked(element) && !element.IsEmptyGenerator();
}

void ElementUnlockInfo::Describe(Schema<ElementUnlockInfo>& schema) {
  schema.Extends<ElementInfo>();
}

bool ElementUnlockInfo::OnTrySetup(FieldElement& element) {
  const CurrencySettings price = element.Config().CommonSettings().unlockCostSettings;
  ShowPrice(price);
  return price.amount > 0 && IsBlocked(element);
}

void ElementSplitInfo::Describe(Schema<ElementSplitInfo>& schema) {
  schema.Extends<ElementInfo>();
  schema.Field("splittersAmountLabel", &ElementSplitInfo::_splittersAmountLabel).Required();
}

// Setup runs again for later selections, so the flag is flipped in the same step that tests it.
// Without it each selection would add one more subscription to the same label.
bool ElementSplitInfo::OnTrySetup(FieldElement& element) {
  // Nothing is selected before the game has loaded, so the worker is done with the model by now.
  if (!std::exchange(_followsSplitters, true)) {
    DiContainer::Get<UserServiceModel>()->splitters.Subscribe(_splittersAmountLabel.Get(),
                                                              &Text::SetNumber, true);
  }
  const CurrencySettings price = element.Config().CommonSettings().splitCostSettings;
  ShowPrice(price);
  // The first element of an evolution has no previous one to split into, so it is refused whatever
  // its price.
  return price.amount > 0 && !IsBlocked(element) &&
         FieldElementExtensions::GetPreviousInEvolution(element) != nullptr;
}

void ElementOpenInfo::Describe(Schema<ElementOpenInfo>& schema) {
  schema.Extends<ElementInfo>();
  schema.Field("openTime", &ElementOpenInfo::_openTime).Required();
  // Optional, which is why OnActionButtonClick tests it first.
  schema.Field("busyNotice", &ElementOpenInfo::_busyNotice);
}

bool ElementOpenInfo::OnTrySetup(FieldElement& element) {
  // An opening generator is left to ElementSpeedUpOpeningInfo, so the two entries never apply at
  // once.
  if (!element.generatorOpenParameters || element.IsOpening() || IsBlocked(element)) return false;
  _openTime->SetText(TimeExtensions::FormatTime(element.Config().GeneratorSettings().openTime));
  return true;
}

void ElementOpenInfo::OnActionButtonClick() {
  if (_busyNotice && DiContainer::Get<FieldLogicModel>()->openingGenerator)
    ShowNotice(*_busyNotice);
  // Sent even after the notice; this method does not stop the action itself.
  SendActionMessage();
}

void ElementSpeedUpOpeningInfo::Describe(Schema<ElementSpeedUpOpeningInfo>& schema) {
  schema.Extends<ElementInfo>();
  schema.Field("openingTimerLabel", &ElementSpeedUpOpeningInfo::_openingTimerLabel).Required();
}

bool ElementSpeedUpOpeningInfo::OnTrySetup(FieldElement& element) {
  if (!element.IsOpening() || IsBlocked(element)) return false;
  Bindable<float>& remaining = element.generatorOpenParameters->remainingTime;
  if (remaining.Value() <= 0) return false;

  // Points into the element's own open parameters, so it must be released before they go. It is
  // stored before subscribing so that OnClear can find it from the first callback on.
  _remainingTime = &remaining;
  remaining.Subscribe(this, &ElementSpeedUpOpeningInfo::ShowRemainingTime, true);
  const CurrencySettings price = element.Config().GeneratorSettings().skipOpenCostSettings;
  ShowPrice(price);
  // At price 0 the countdown still shows, but without a button.
  ShowButton(price.amount != 0);
  return true;
}

// A last tick may overshoot: at -0.02 the label shows the time for 0 and the subscription ends.
void ElementSpeedUpOpeningInfo::ShowRemainingTime(float seconds) {
  _openingTimerLabel->SetText(TimeExtensions::FormatTime(std::max(seconds, 0.0F)));
  if (seconds <= 0) OnClear();  // the countdown is about to go
}

void ElementSpeedUpOpeningInfo::OnClear() {
  // The pointer is emptied as it is read, so a second call, say a clear after the countdown has
  // run out, does nothing.
  if (auto* followed = std::exchange(_remainingTime, nullptr)) {
    followed->Unsubscribe(this, &ElementSpeedUpOpeningInfo::ShowRemainingTime);
  }
}

void ElementSpeedUpChargingInfo::Describe(Schema<ElementSpeedUpChargingInfo>& schema) {
  schema.Extends<ElementInfo>();
}

bool ElementSpeedUpChargingInfo::OnTrySetup(FieldElement& element) {
  if (!CanSkipCharging(element)) return false;
  ShowPrice(element.Config().GeneratorSettings().skipChargeCostSettings);
  return true;
}

void ElementSkipChargingWatchAd::Describe(Schema<ElementSkipChargingWatchAd>& schema) {
  schema.Extends<ElementInfo>();
}

bool ElementSkipChargingWatchAd::OnTrySetup(FieldElement& element) {
  return CanSkipCharging(element);
}

}  // namespace paws::merge
