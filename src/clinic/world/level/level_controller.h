#pragma once

#include "clinic/progression/upgrades/upgrades.h"
#include "clinic/world/game/save_controller.h"
#include "clinic/world/level/level_save.h"
#include "platform/scene/component.h"
#include "platform/scene/object_pool.h"

namespace paws {
class NavMeshSurface;
}  // namespace paws

namespace paws::clinic {

class CustomerBehaviour;
class Level;
class NurseBehaviour;
class PlayerBehavior;
class PurchaseAreaAdTrigger;
class PurchaseAreaBehaviour;
class TableZoneAdButtonBehaviour;
class VisitorBehaviour;
class WaitingIndicatorBehaviour;
class AnimalsDatabase;
class Sickness;
class SicknessDatabase;
struct Animal;
struct LevelsDatabase;
enum class AnimalType;
enum class SicknessType;

/// Loads the saved level, and holds what its world draws on: pools, catalogues and the values of
/// the upgrades that characters read.
class LevelController final : public Component, public ISaveController {
 public:
  static void Describe(Schema<LevelController>& schema);

  void Initialise();
  /// Takes the level's pads and characters back and removes the player. The scene stays loaded.
  void UnloadLevel(const Delegate<>& onSceneUnloaded);

  static void OnLevelCreated(Level& level);
  /// Bakes the navigation mesh, then raises `OnLevelLoaded`.
  static void TapToPlay();
  static inline Event<Level&> OnLevelLoaded;

  /// Null until the level's scene has started.
  static Level* CurrentLevel();
  static int CurrentLevelID();
  /// The home of the world's pooled objects, in the clinic's own scene.
  static SceneObject& PoolHome();

  /// Seconds.
  static float ItemPickUpDuration();
  static float AnimalPickUpDuration();
  static float NurseMovementSpeed();
  static float NurseAngularSpeed();
  static float NurseAcceleration();
  static float NurseBlendTreeMultiplier();

  static bool HasAnimal(AnimalType type);
  /// Both throw for a type that the catalogue lacks.
  static Animal& GetAnimal(AnimalType type);
  static Sickness& GetSickness(SicknessType type);

  // Each gives an active object from its pool.
  static PurchaseAreaBehaviour& CreatePurchaseZone(Vec3 position);
  static PurchaseAreaBehaviour& CreateTablePurchaseZone(Vec3 position);
  static PurchaseAreaBehaviour& CreateTableAreaPurchaseZone(Vec3 position);
  static TableZoneAdButtonBehaviour& CreateTableZoneAdButton();
  static PurchaseAreaAdTrigger& CreatePurchaseAreaAdTrigger(Vec3 position);
  static WaitingIndicatorBehaviour& CreateWaitingIndicator(Vec3 position);
  static NurseBehaviour& SpawnNurse(Vec3 position);
  static VisitorBehaviour& SpawnVisitor();
  static CustomerBehaviour& SpawnCustomer(Vec3 position);
  static CustomerBehaviour& SpawnCustomerAtPos(Vec3 position) { return SpawnCustomer(position); }

  std::string_view UniqueSaveName() const override { return "level"; }
  void Load(const SavedRecord* saveObject) override;
  SavedRecord Save() const override;

 private:
  void LoadLevel(LevelSave save);
  void OnUpgraded(UpgradeType type, BaseUpgrade& upgrade);
  void RecalculatePickUpSpeed();
  void RecalculateNurseSpeed();
  std::vector<ObjectPool*> Pools();

  LevelsDatabase* _levelsDatabase = nullptr;
  AnimalsDatabase* _animalsDatabase = nullptr;
  SicknessDatabase* _sicknessDatabase = nullptr;
  Ref<NavMeshSurface> _navMeshSurface;
  Template _playerTemplateObject;
  ObjectPool _purchaseZonePool;
  ObjectPool _tablePurchaseZonePool;
  ObjectPool _tableAreaPurchaseZonePool;
  ObjectPool _tableAreaAdButtonPool;
  ObjectPool _purchaseAreaAdTriggerPool;
  ObjectPool _waitingIndicatorPool;
  ObjectPool _visitorPool;
  ObjectPool _nursePool;
  ObjectPool _customerPool;

  /// The record as it was loaded; the zones own their state once the level exists.
  LevelSave _levelSaveData;
  Ref<Level> _currentLevel;
  Ref<PlayerBehavior> _playerBehavior;

  PickUpSpeedStage _pickUp;
  NurseMovementSpeedStage _nurse;
};

}  // namespace paws::clinic
