#pragma once

#include <vector>

#include "clinic/progression/upgrades/upgrades.h"
#include "clinic/world/game/save_controller.h"
#include "platform/scene/component.h"

namespace paws::clinic {

struct UpgradesSave {
  static constexpr std::string_view kRecordType = "UpgradesSave";
  std::vector<UpgradeSavableObject> upgradeSaves;

  void Fields(RecordFields& field) { field("upgradeSaves", upgradeSaves); }
};

/// Finds upgrades by kind, and keeps their levels in the save.
class UpgradesController final : public Component, public ISaveController {
 public:
  static void Describe(Schema<UpgradesController>& schema);

  void Initialise();

  static const std::vector<BaseUpgrade*>& ActiveUpgrades();
  /// The first of that kind; null, with an error logged, when there is none.
  static BaseUpgrade* GetUpgradeByType(UpgradeType type);
  /// The same as a `T`; throws when there is none, or it is of another class.
  template <class T>
  static T& GetUpgrade(UpgradeType type) {
    return dynamic_cast<T&>(RequireUpgrade(type));
  }

  std::string_view UniqueSaveName() const override { return "upgrades"; }
  void Load(const SavedRecord* saveObject) override;
  SavedRecord Save() const override;

 private:
  void OnEnabled() override;
  void OnDisabled() override;
  static BaseUpgrade& RequireUpgrade(UpgradeType type);

  UpgradesDatabase* _upgradesDatabase = nullptr;
};

}  // namespace paws::clinic
