/*
 * Keeps the one list of upgrades reachable from anywhere and carries their levels to and from the
 * save. The levels live in the database's own upgrade objects, so `Load` writes into them and
 * `Save` reads them back. `Initialise` must come before any lookup, as the static methods go
 * through `instance`.
 */
#include "clinic/progression/upgrades/upgrades_controller.h"

#include <algorithm>
#include <stdexcept>

#include "platform/content/schema.h"
#include "platform/core/log.h"

namespace paws::clinic {
namespace {

Ref<UpgradesController> instance;

// Stays silent when nothing matches, which suits `Load`; `GetUpgradeByType` adds the error for
// callers who expect a result.
BaseUpgrade* FindUpgrade(UpgradeType type) {
  const std::vector<BaseUpgrade*>& upgrades = UpgradesController::ActiveUpgrades();
  const auto found = std::ranges::find(upgrades, type, &BaseUpgrade::Type);
  return found == upgrades.end() ? nullptr : *found;
}

}  // namespace

void UpgradesController::Describe(Schema<UpgradesController>& schema) {
  schema.Field("upgradesDatabase", &UpgradesController::_upgradesDatabase).Required();
}

void UpgradesController::Initialise() {
  instance = this;
  SaveController::RegisterSaveObject(this);
}

void UpgradesController::OnEnabled() {
  // Raised for purchases and resets but not for loads, so reading a save doesn't ask for a new
  // one.
  UpgradesEventsHandler::OnUpgraded.Add(this, [] { SaveController::MarkAsSaveIsRequired(); });
}

void UpgradesController::OnDisabled() { UpgradesEventsHandler::OnUpgraded.RemoveAll(this); }

const std::vector<BaseUpgrade*>& UpgradesController::ActiveUpgrades() {
  return instance->_upgradesDatabase->upgrades;
}

BaseUpgrade* UpgradesController::GetUpgradeByType(UpgradeType type) {
  BaseUpgrade* upgrade = FindUpgrade(type);
  if (upgrade == nullptr) {
    Log::Error("[Perks]: Upgrade with type {} isn't registered!", EnumName(type));
  }
  return upgrade;
}

BaseUpgrade& UpgradesController::RequireUpgrade(UpgradeType type) {
  BaseUpgrade* upgrade = GetUpgradeByType(type);
  if (upgrade == nullptr) {
    throw std::out_of_range(fmt::format("There is no {} upgrade", EnumName(type)));
  }
  return *upgrade;
}

void UpgradesController::Load(const SavedRecord* saveObject) {
  // Without a record the upgrades keep the levels they already have.
  if (saveObject == nullptr) return;
  const auto save = saveObject->As<UpgradesSave>();
  for (const UpgradeSavableObject& saved : save.upgradeSaves) {
    // Matched by kind, not by position, so reordering the database does no harm, and a saved kind
    // that it lacks is skipped.
    if (BaseUpgrade* upgrade = FindUpgrade(saved.upgradeType)) upgrade->Load(saved);
  }
}

SavedRecord UpgradesController::Save() const {
  UpgradesSave save;
  for (const BaseUpgrade* upgrade : ActiveUpgrades()) save.upgradeSaves.push_back(upgrade->Save());
  return SavedRecord(save);
}

}  // namespace paws::clinic
