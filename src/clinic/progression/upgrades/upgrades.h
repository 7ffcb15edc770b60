#pragma once

#include <string>
#include <vector>

#include "clinic/world/money/currency.h"
#include "platform/content/resources.h"
#include "platform/core/event.h"
#include "platform/render/sprite.h"

namespace paws::clinic {

enum class UpgradeType { PlayerMovementSpeed, PlayerStrength, PlayerPickUpTime, NurseSpeed };
PAWS_ENUM_NAMES(UpgradeType, PlayerMovementSpeed, PlayerStrength, PlayerPickUpTime, NurseSpeed)

class BaseUpgrade;

struct UpgradesEventsHandler {
  /// Raised after every change of level but a load.
  static inline Event<UpgradeType, BaseUpgrade&> OnUpgraded;
};

struct UpgradeSavableObject {
  int upgradeLevel = 0;
  UpgradeType upgradeType = UpgradeType::PlayerMovementSpeed;

  void Fields(RecordFields& field);
};

struct BaseUpgradeStage {
  static void Describe(Schema<BaseUpgradeStage>& schema);

  int price = 0;
  CurrencyType currencyType = CurrencyType::Money;
};

/// A list of stages and the level that says which is in force. Stage 0 is never bought.
class BaseUpgrade : public Asset {
 public:
  static void Describe(Schema<BaseUpgrade>& schema);

  UpgradeType Type() const { return _upgradeType; }
  const std::string& Title() const { return _title; }
  const Sprite& Icon() const { return _icon; }
  int UpgradeLevel() const { return _upgradeLevel; }

  virtual int StagesCount() const = 0;
  virtual const BaseUpgradeStage& Stage(int index) const = 0;
  /// The stage on offer; null at the last.
  const BaseUpgradeStage* NextStage() const;

  /// Moves to the next stage, if there is one. The caller takes the price.
  void UpgradeStage();
  void ResetUpgrade() { SetLevel(0); }

  // For debugging: a stage for nothing, and a line in the log.
  void TestUpgrade() { UpgradeStage(); }
  void TestInfo() const;

  void Load(const UpgradeSavableObject& saved) { _upgradeLevel = saved.upgradeLevel; }
  UpgradeSavableObject Save() const { return {_upgradeLevel, _upgradeType}; }

 protected:
  /// For a level outside the stages: the nearest one, with an error logged.
  int CurrentStageIndex() const;

 private:
  int NearestStageIndex() const;
  void SetLevel(int level);

  UpgradeType _upgradeType = UpgradeType::PlayerMovementSpeed;
  std::string _title;
  Sprite _icon;
  int _upgradeLevel = 0;
};

template <class StageType>
class Upgrade : public BaseUpgrade {
 public:
  const StageType& GetCurrentStage() const { return _upgrades.at(CurrentStageIndex()); }
  int StagesCount() const final { return static_cast<int>(_upgrades.size()); }
  const StageType& Stage(int index) const final { return _upgrades.at(index); }

 protected:
  template <class Derived>
  static void DescribeStages(Schema<Derived>& schema) {
    schema.template Extends<BaseUpgrade>();
    schema.Field("upgrades", &Upgrade::_upgrades).Required();
  }

 private:
  std::vector<StageType> _upgrades;
};

struct MovementSpeedStage : BaseUpgradeStage {
  static void Describe(Schema<MovementSpeedStage>& schema);

  float playerMovementSpeed = 0;
  float playerAcceleration = 0;
};

struct CharacterStrengthUpgradeStage : BaseUpgradeStage {
  static void Describe(Schema<CharacterStrengthUpgradeStage>& schema);

  int itemsCapacity = 0;
  int animalsCapacity = 0;
};

struct PickUpSpeedStage : BaseUpgradeStage {
  static void Describe(Schema<PickUpSpeedStage>& schema);

  /// Seconds.
  float itemPickUpDuration = 0.3F;
  float animalPickUpDuration = 0.3F;
};

struct NurseMovementSpeedStage : BaseUpgradeStage {
  static void Describe(Schema<NurseMovementSpeedStage>& schema);

  float nurseMovementSpeed = 0;
  float nurseAngularSpeed = 0;
  float nurseAcceleration = 0;
  float nurseBlendTreeMultiplier = 0;
};

struct MovementSpeedUpgrade final : Upgrade<MovementSpeedStage> {
  static void Describe(Schema<MovementSpeedUpgrade>& schema);
};

struct CharacterStrengthUpgrade final : Upgrade<CharacterStrengthUpgradeStage> {
  static void Describe(Schema<CharacterStrengthUpgrade>& schema);
};

struct PickUpSpeedUpgrade final : Upgrade<PickUpSpeedStage> {
  static void Describe(Schema<PickUpSpeedUpgrade>& schema);
};

struct NurseMovementSpeedUpgrade final : Upgrade<NurseMovementSpeedStage> {
  static void Describe(Schema<NurseMovementSpeedUpgrade>& schema);
};

/// In the order of the secretary's rows and of the saved records.
struct UpgradesDatabase final : Asset {
  static void Describe(Schema<UpgradesDatabase>& schema);

  std::vector<BaseUpgrade*> upgrades;
};

}  // namespace paws::clinic
