#pragma once

#include "merge/board/info_panel/element_info.h"

namespace paws::merge {

/// The element's name and description.
class ElementCommonInfo final : public ElementInfo {
 public:
  static void Describe(Schema<ElementCommonInfo>& schema);
  ElementCommonInfo() : ElementInfo(ElementActionType::Common) {}

 private:
  bool OnTrySetup(FieldElement& element) override;

  Ref<Text> _nameLabel;
  Ref<Text> _descriptionLabel;
};

/// Applies to everything, but its button is greyed out for what the rules refuse to delete.
class ElementDeleteInfo final : public ElementInfo {
 public:
  static void Describe(Schema<ElementDeleteInfo>& schema);
  ElementDeleteInfo() : ElementInfo(ElementActionType::Delete) {}

 private:
  bool OnTrySetup(FieldElement& element) override;
};

class ElementSellInfo final : public ElementInfo {
 public:
  static void Describe(Schema<ElementSellInfo>& schema);
  ElementSellInfo() : ElementInfo(ElementActionType::Sell) {}

 private:
  bool OnTrySetup(FieldElement& element) override;
};

class ElementUnlockInfo final : public ElementInfo {
 public:
  static void Describe(Schema<ElementUnlockInfo>& schema);
  ElementUnlockInfo() : ElementInfo(ElementActionType::Unlock) {}

 private:
  bool OnTrySetup(FieldElement& element) override;
};

/// Also shows how many splitters the player has.
class ElementSplitInfo final : public ElementInfo {
 public:
  static void Describe(Schema<ElementSplitInfo>& schema);
  ElementSplitInfo() : ElementInfo(ElementActionType::Split) {}

 private:
  bool OnTrySetup(FieldElement& element) override;

  Ref<Text> _splittersAmountLabel;
  bool _followsSplitters = false;
};

/// Starts a closed generator's opening.
class ElementOpenInfo final : public ElementInfo {
 public:
  static void Describe(Schema<ElementOpenInfo>& schema);
  ElementOpenInfo() : ElementInfo(ElementActionType::Open) {}

 private:
  bool OnTrySetup(FieldElement& element) override;
  void OnActionButtonClick() override;

  Ref<Text> _openTime;
  /// Says why nothing happens while another generator is opening.
  Ref<SceneObject> _busyNotice;
};

/// Counts a generator's opening down, and sells the rest of the wait.
class ElementSpeedUpOpeningInfo final : public ElementInfo {
 public:
  static void Describe(Schema<ElementSpeedUpOpeningInfo>& schema);
  ElementSpeedUpOpeningInfo() : ElementInfo(ElementActionType::SkipOpening) {}

 private:
  bool OnTrySetup(FieldElement& element) override;
  void OnClear() override;
  void ShowRemainingTime(float seconds);

  Ref<Text> _openingTimerLabel;
  Bindable<float>* _remainingTime = nullptr;
};

/// Sells the rest of an empty generator's wait.
class ElementSpeedUpChargingInfo final : public ElementInfo {
 public:
  static void Describe(Schema<ElementSpeedUpChargingInfo>& schema);
  ElementSpeedUpChargingInfo() : ElementInfo(ElementActionType::SkipCharging) {}

 private:
  bool OnTrySetup(FieldElement& element) override;
};

/// Gives it away: bind `ActionButtonClick` to an advertisement's reward.
class ElementSkipChargingWatchAd final : public ElementInfo {
 public:
  static void Describe(Schema<ElementSkipChargingWatchAd>& schema);
  ElementSkipChargingWatchAd() : ElementInfo(ElementActionType::SkipChargingwatchVideo) {}

 private:
  bool OnTrySetup(FieldElement& element) override;
};

}  // namespace paws::merge
