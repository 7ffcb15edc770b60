/*
 * Describes the upgrades to the content loader and moves their levels. Each upgrade holds a list
 * of stages and a level that serves as the index into it; readers get a clamped index, while the
 * stored level may lie outside the list. Buying and resetting both pass through `SetLevel`, which
 * raises `OnUpgraded`, whereas a load writes the level directly and raises nothing.
 */
#include "clinic/progression/upgrades/upgrades.h"

#include <algorithm>

#include "platform/content/schema.h"
#include "platform/core/log.h"
#include "platform/storage/record.h"

namespace paws::clinic {

void UpgradeSavableObject::Fields(RecordFields& field) {
  field("upgradeLevel", upgradeLevel);
  field("upgradeType", upgradeType);
}

void BaseUpgradeStage::Describe(Schema<BaseUpgradeStage>& schema) {
  schema.Field("price", &BaseUpgradeStage::price).AtLeast(0);
  schema.Field("currencyType", &BaseUpgradeStage::currencyType);
}

void BaseUpgrade::Describe(Schema<BaseUpgrade>& schema) {
  schema.Field("upgradeType", &BaseUpgrade::_upgradeType).Required();
  schema.Field("title", &BaseUpgrade::_title);
  schema.Field("icon", &BaseUpgrade::_icon);
  // This bound covers the level in the content only; `Load` copies a saved level unchecked, which
  // is why readers clamp it.
  schema.Field("upgradeLevel", &BaseUpgrade::_upgradeLevel).AtLeast(0);
}

// With three stages, level 5 gives index 2 and level -1 gives index 0.
int BaseUpgrade::NearestStageIndex() const {
  return std::clamp(_upgradeLevel, 0, StagesCount() - 1);
}

int BaseUpgrade::CurrentStageIndex() const {
  const int index = NearestStageIndex();
  // Only the returned index is corrected, not the level, so the error is logged again at each read
  // until the level changes.
  if (index != _upgradeLevel) Log::Error("[Perks]: Perk level is out of range!");
  return index;
}

const BaseUpgradeStage* BaseUpgrade::NextStage() const {
  // Counts from the clamped index: with three stages, level 1 offers stage 2, and level 2 or above
  // offers nothing.
  const int next = NearestStageIndex() + 1;
  return next < StagesCount() ? &Stage(next) : nullptr;
}

void BaseUpgrade::UpgradeStage() {
  if (NextStage() != nullptr) SetLevel(NearestStageIndex() + 1);
}

void BaseUpgrade::TestInfo() const { Log::Info("{}: {}", EnumName(_upgradeType), _upgradeLevel); }

void BaseUpgrade::SetLevel(int level) {
  // Stored before the event, so that listeners who read the upgrade see its new level. A reset at
  // level 0 still raises it.
  _upgradeLevel = level;
  UpgradesEventsHandler::OnUpgraded.Raise(_upgradeType, *this);
}

void MovementSpeedStage::Describe(Schema<MovementSpeedStage>& schema) {
  using Self = MovementSpeedStage;
  schema.Extends<BaseUpgradeStage>();
  schema.Field("playerMovementSpeed", &Self::playerMovementSpeed).Required().Positive();
  schema.Field("playerAcceleration", &Self::playerAcceleration).Required().Positive();
}

void CharacterStrengthUpgradeStage::Describe(Schema<CharacterStrengthUpgradeStage>& schema) {
  using Self = CharacterStrengthUpgradeStage;
  schema.Extends<BaseUpgradeStage>();
  schema.Field("itemsCapacity", &Self::itemsCapacity).Required().Positive();
  schema.Field("animalsCapacity", &Self::animalsCapacity).Required().Positive();
}

void PickUpSpeedStage::Describe(Schema<PickUpSpeedStage>& schema) {
  schema.Extends<BaseUpgradeStage>();
  // Zero is allowed here, unlike for the speeds and capacities, and a duration left out keeps its
  // default of 0.3 seconds.
  schema.Field("itemPickUpDuration", &PickUpSpeedStage::itemPickUpDuration).AtLeast(0);
  schema.Field("animalPickUpDuration", &PickUpSpeedStage::animalPickUpDuration).AtLeast(0);
}

void NurseMovementSpeedStage::Describe(Schema<NurseMovementSpeedStage>& schema) {
  using Self = NurseMovementSpeedStage;
  schema.Extends<BaseUpgradeStage>();
  schema.Field("nurseMovementSpeed", &Self::nurseMovementSpeed).Required().Positive();
  schema.Field("nurseAngularSpeed", &Self::nurseAngularSpeed).Required().Positive();
  schema.Field("nurseAcceleration", &Self::nurseAcceleration).Required().Positive();
  schema.Field("nurseBlendTreeMultiplier", &Self::nurseBlendTreeMultiplier).Required().Positive();
}

void MovementSpeedUpgrade::Describe(Schema<MovementSpeedUpgrade>& schema) {
  DescribeStages(schema);
}

void CharacterStrengthUpgrade::Describe(Schema<CharacterStrengthUpgrade>& schema) {
  DescribeStages(schema);
}

void PickUpSpeedUpgrade::Describe(Schema<PickUpSpeedUpgrade>& schema) { DescribeStages(schema); }

void NurseMovementSpeedUpgrade::Describe(Schema<NurseMovementSpeedUpgrade>& schema) {
  DescribeStages(schema);
}

void UpgradesDatabase::Describe(Schema<UpgradesDatabase>& schema) {
  schema.Field("upgrades", &UpgradesDatabase::upgrades).Required();
}

}  // namespace paws::clinic
