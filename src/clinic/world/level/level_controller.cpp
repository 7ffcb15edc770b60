/*
 * Brings a level up in stages and supplies what its world needs. `Load` keeps the saved record and
 * loads the level's scene; the `Level` in it reports to `OnLevelCreated`, which restores the
 * zones, creates the player and opens the world. `TapToPlay` then bakes the navigation mesh and
 * announces the level. The static methods reach the pools, catalogues and speeds through
 * `instance`, so `Initialise` has to come first.
 */
#include "clinic/world/level/level_controller.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/core.h>

#include "clinic/progression/upgrades/upgrades_controller.h"
#include "clinic/world/animals/animal.h"
#include "clinic/world/camera/camera_controller.h"
#include "clinic/world/customers/customer_behaviour.h"
#include "clinic/world/level/level.h"
#include "clinic/world/nurses/nurse_behaviour.h"
#include "clinic/world/player/player_behavior.h"
#include "clinic/world/purchase/purchase_area_behaviour.h"
#include "clinic/world/purchase/table_zone_ad_button_behaviour.h"
#include "clinic/world/sicknesses/sickness.h"
#include "clinic/world/visitors/visitor_behaviour.h"
#include "clinic/world/zones/waiting_indicator_behaviour.h"
#include "clinic/world/zones/zone.h"
#include "platform/content/schema.h"
#include "platform/navigation/nav_mesh_controller.h"
#include "platform/scene/scenes.h"

namespace paws::clinic {
namespace {

constexpr Vec3 kFacingTheRoom{0, 180, 0};

Ref<LevelController> instance;

/// Poses a pooled object before activating it, so that it touches nothing where it last was.
template <class T>
T& Place(ObjectPool& pool, Vec3 position, Quat rotation = kNoRotation) {
  SceneObject& object = pool.Get(false);
  object.GetTransform().SetPosition(position);
  object.GetTransform().SetRotation(rotation);
  // The scale is reset as well, since a pooled object may come back with one that its last user or
  // an animation left.
  object.GetTransform().SetLocalScale(1.0F);
  object.SetActive(true);
  return object.Require<T>();
}

AnimalType TypeOf(const Animal& animal) { return animal.animalType; }
SicknessType TypeOf(const Sickness& sickness) { return sickness.Type(); }

template <class Entry, class Type>
Entry& FindEntry(std::vector<Entry>& catalogue, Type type) {
  // Finds the first entry of the type, which `RequireEachTypeOnce` relies on.
  const auto found =
      std::ranges::find(catalogue, type, [](const Entry& entry) { return TypeOf(entry); });
  if (found == catalogue.end()) {
    throw std::out_of_range(fmt::format("The catalogue has no {}", EnumName(type)));
  }
  return *found;
}

template <class Entry>
void RequireEachTypeOnce(std::vector<Entry>& catalogue) {
  for (const Entry& entry : catalogue) {
    // Compares addresses: if entries 0 and 2 have the same type, entry 2 finds entry 0 instead of
    // itself and this throws. Otherwise the later entry would sit in the catalogue unreachable by
    // type.
    if (&FindEntry(catalogue, TypeOf(entry)) != &entry) {
      throw std::invalid_argument(
          fmt::format("The catalogue lists {} twice", EnumName(TypeOf(entry))));
    }
  }
}

}  // namespace

void LevelController::Describe(Schema<LevelController>& schema) {
  using Self = LevelController;
  schema.Field("levelsDatabase", &Self::_levelsDatabase).Required();
  schema.Field("animalsDatabase", &Self::_animalsDatabase).Required();
  schema.Field("sicknessDatabase", &Self::_sicknessDatabase).Required();
  schema.Field("navMeshSurface", &Self::_navMeshSurface).Required();
  schema.Field("purchaseZoneObject", &Self::_purchaseZonePool).Required();
  schema.Field("tablePurchaseZoneObject", &Self::_tablePurchaseZonePool).Required();
  schema.Field("tableAreaPurchaseZoneObject", &Self::_tableAreaPurchaseZonePool).Required();
  schema.Field("tableAreaAdButtonObject", &Self::_tableAreaAdButtonPool).Required();
  schema.Field("purchaseAreaAdTriggerObject", &Self::_purchaseAreaAdTriggerPool).Required();
  schema.Field("waitingIndicatorObject", &Self::_waitingIndicatorPool).Required();
  schema.Field("playerTemplateObject", &Self::_playerTemplateObject).Required();
  schema.Field("nurseTemplateObject", &Self::_nursePool).Required();
}

// `Initialise` and `UnloadLevel` both walk this list. A new pool has to be added here too, or it
// gets no home and its objects stay out when the level is unloaded.
std::vector<ObjectPool*> LevelController::Pools() {
  return {&_purchaseZonePool,
          &_tablePurchaseZonePool,
          &_tableAreaPurchaseZonePool,
          &_tableAreaAdButtonPool,
          &_purchaseAreaAdTriggerPool,
          &_waitingIndicatorPool,
          &_visitorPool,
          &_nursePool,
          &_customerPool};
}

void LevelController::Initialise() {
  instance = this;
  for (ObjectPool* pool : Pools()) pool->SetHome(Object());

  _animalsDatabase->Initialise(Object());
  _sicknessDatabase->Initialise(Object());
  RequireEachTypeOnce(_sicknessDatabase->Sicknesses());
  RequireEachTypeOnce(_animalsDatabase->Animals());
  // The visitor and customer pools have no schema field; their sources are the looks in the
  // animals database, so one pool can give out characters of different appearance.
  for (const Template& look : _animalsDatabase->VisitorTemplates()) _visitorPool.AddSource(look);
  for (const Template& look : _animalsDatabase->CustomerTemplates()) _customerPool.AddSource(look);

  UpgradesEventsHandler::OnUpgraded.Add(this, &LevelController::OnUpgraded);
  // The event reports later upgrades, so the values for the stages already reached are fetched
  // once by hand.
  RecalculatePickUpSpeed();
  RecalculateNurseSpeed();
  // Registered last, so that pools, catalogues and speeds are ready by the time `Load` can be
  // called on this object.
  SaveController::RegisterSaveObject(this);
}

void LevelController::Load(const SavedRecord* saveObject) {
  // Without a stored record the level comes from a default `LevelSave`, which then goes the same
  // way as a loaded one.
  LoadLevel(saveObject != nullptr ? saveObject->As<LevelSave>() : LevelSave());
}

void LevelController::LoadLevel(LevelSave save) {
  // Kept before the scene is loaded: `CurrentLevelID` reads it two lines below, and
  // `OnLevelCreated` later takes the zone records from it.
  _levelSaveData = std::move(save);
  NavMeshController::Initialise(*_navMeshSurface);
  Scenes::Load(_levelsDatabase->GetLevelByIndex(CurrentLevelID()).levelName, LoadMode::Additive);
}

SavedRecord LevelController::Save() const {
  // Until the level exists there are no zones to ask, so the loaded record is returned unchanged.
  // Building a new one now would save an empty zone list over the player's progress.
  if (!_currentLevel) return SavedRecord(_levelSaveData);
  LevelSave save{_levelSaveData.currentLevelID, {}};
  for (const Zone* zone : _currentLevel->Zones()) save.zoneSaves.push_back(zone->Save());
  return SavedRecord(save);
}

void LevelController::OnLevelCreated(Level& level) {
  level.OnLevelLoaded(instance->_levelSaveData);
  // Set after the zones have their records, because from here on `Save` asks the zones. The other
  // way round, a save in between could store zones that had not been restored.
  instance->_currentLevel = &level;

  auto& player = instance->_playerTemplateObject.Instantiate(&PoolHome(), level.GetSpawnPoint())
                     .Require<PlayerBehavior>();
  instance->_playerBehavior = &player;
  player.Initialise();
  level.InitialisePlayer();
  level.RecalculateNurses();
  player.LevelStart(level.GetSpawnPoint());
  CameraController::SetMainTarget(player.CameraTarget());
}

void LevelController::TapToPlay() {
  // The callback reads the current level when it runs, not when the bake is requested.
  NavMeshController::Bake({instance.Get(), [] { OnLevelLoaded.Raise(*instance->_currentLevel); }});
}

void LevelController::UnloadLevel(const Delegate<>& onSceneUnloaded) {
  for (ObjectPool* pool : Pools()) pool->ReturnAll();
  // Each animal has a pool of its own in its catalogue entry, which `Pools` does not cover.
  for (Animal& animal : _animalsDatabase->Animals()) animal.pool.ReturnAll();
  NavMeshController::Reset();
  // Player and level can both be missing if the level's scene has not started yet. The callback
  // still runs then, after everything else has been taken back.
  if (_playerBehavior) _playerBehavior->Unload();
  if (_currentLevel) _currentLevel->Unload();
  onSceneUnloaded();
}

void LevelController::OnUpgraded(UpgradeType type, BaseUpgrade& /*upgrade*/) {
  if (type == UpgradeType::NurseSpeed) {
    // The new speeds are fetched before the nurses are told to recalculate, so that those who read
    // them from here do not pick up the old ones. Pick-up times have no such second step.
    RecalculateNurseSpeed();
    if (_currentLevel) _currentLevel->RecalculateNurses();
  } else if (type == UpgradeType::PlayerPickUpTime) {
    RecalculatePickUpSpeed();
  }
}

void LevelController::RecalculatePickUpSpeed() {
  // The stage is held by value, so a later upgrade has no effect on the durations until this runs
  // again.
  _pickUp = UpgradesController::GetUpgrade<PickUpSpeedUpgrade>(UpgradeType::PlayerPickUpTime)
                .GetCurrentStage();
}

void LevelController::RecalculateNurseSpeed() {
  _nurse = UpgradesController::GetUpgrade<NurseMovementSpeedUpgrade>(UpgradeType::NurseSpeed)
               .GetCurrentStage();
}

Level* LevelController::CurrentLevel() {
  // Gives null even before `Initialise`, whereas the accessors below need the instance.
  return instance ? instance->_currentLevel.Get() : nullptr;
}
int LevelController::CurrentLevelID() { return instance->_levelSaveData.currentLevelID; }
SceneObject& LevelController::PoolHome() { return instance->Object(); }

float LevelController::ItemPickUpDuration() { return instance->_pickUp.itemPickUpDuration; }
float LevelController::AnimalPickUpDuration() { return instance->_pickUp.animalPickUpDuration; }
float LevelController::NurseMovementSpeed() { return instance->_nurse.nurseMovementSpeed; }
float LevelController::NurseAngularSpeed() { return instance->_nurse.nurseAngularSpeed; }
float LevelController::NurseAcceleration() { return instance->_nurse.nurseAcceleration; }
float LevelController::NurseBlendTreeMultiplier() {
  return instance->_nurse.nurseBlendTreeMultiplier;
}

// Answers without throwing, for callers that cannot be sure `GetAnimal` would find the type.
bool LevelController::HasAnimal(AnimalType type) {
  return std::ranges::count(instance->_animalsDatabase->Animals(), type, &Animal::animalType) > 0;
}

Animal& LevelController::GetAnimal(AnimalType type) {
  return FindEntry(instance->_animalsDatabase->Animals(), type);
}

Sickness& LevelController::GetSickness(SicknessType type) {
  return FindEntry(instance->_sicknessDatabase->Sicknesses(), type);
}

PurchaseAreaBehaviour& LevelController::CreatePurchaseZone(Vec3 position) {
  return Place<PurchaseAreaBehaviour>(instance->_purchaseZonePool, position);
}

PurchaseAreaBehaviour& LevelController::CreateTablePurchaseZone(Vec3 position) {
  return Place<PurchaseAreaBehaviour>(instance->_tablePurchaseZonePool, position);
}

PurchaseAreaBehaviour& LevelController::CreateTableAreaPurchaseZone(Vec3 position) {
  return Place<PurchaseAreaBehaviour>(instance->_tableAreaPurchaseZonePool, position);
}

TableZoneAdButtonBehaviour& LevelController::CreateTableZoneAdButton() {
  // There is no position to set, so this bypasses `Place` and the button keeps the pose and scale
  // it had in the pool.
  return instance->_tableAreaAdButtonPool.Get().Require<TableZoneAdButtonBehaviour>();
}

PurchaseAreaAdTrigger& LevelController::CreatePurchaseAreaAdTrigger(Vec3 position) {
  return Place<PurchaseAreaAdTrigger>(instance->_purchaseAreaAdTriggerPool, position);
}

WaitingIndicatorBehaviour& LevelController::CreateWaitingIndicator(Vec3 position) {
  return Place<WaitingIndicatorBehaviour>(instance->_waitingIndicatorPool, position);
}

NurseBehaviour& LevelController::SpawnNurse(Vec3 position) {
  return Place<NurseBehaviour>(instance->_nursePool, position, FromEuler(kFacingTheRoom));
}

VisitorBehaviour& LevelController::SpawnVisitor() {
  // Takes no position either, but does go through `Place`: a visitor starts at (0, 0, 0), turned
  // by 180 degrees, and not where it last stood.
  return Place<VisitorBehaviour>(instance->_visitorPool, Vec3(0), FromEuler(kFacingTheRoom));
}

CustomerBehaviour& LevelController::SpawnCustomer(Vec3 position) {
  return Place<CustomerBehaviour>(instance->_customerPool, position);
}

}  // namespace paws::clinic
