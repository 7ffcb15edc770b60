#pragma once

#include "clinic/world/animals/animal_behaviour.h"
#include "clinic/world/level/level.h"
#include "clinic/world/level/level_controller.h"
#include "clinic/world/money/money_stack_behaviour.h"
#include "clinic/world/player/player_behavior.h"
#include "clinic/world/spawner/animal_spawner.h"
#include "clinic/world/tables/table_behaviour.h"
#include "clinic/world/visitors/visitor_behaviour.h"
#include "clinic/world/zones/zone.h"
#include "drive/clinic_shortcuts.h"
#include "platform/navigation/nav_mesh_controller.h"
#include "platform/scene/scenes.h"
#include "support/installation.h"

namespace paws::clinic {

/// The real first room with its one table, to which nobody comes unless the test sends for them.
class QuietClinic : public testing::Test {
 protected:
  QuietClinic() : _driver(_game.options) {
    SkipTutorials();
    _driver.WaitFor([] { return LevelController::CurrentLevel() != nullptr; });
    Spawner().StopAllRoutines();
    EnterClinic(_driver);
    Player().LevelStart(Room().GetNurseSpawnPosition());
  }

  static Zone& Room() { return *LevelController::CurrentLevel()->Zones().front(); }
  static AnimalSpawner& Spawner() { return *Room().GetAnimalSpawner(); }
  static PlayerBehavior& Player() { return *PlayerBehavior::GetBehavior(); }
  static TableBehaviour& Table() { return *Room().Object().Find("Table1")->Get<TableBehaviour>(); }
  static int Takings() { return Room().MoneyStack()->CollectedMoney(); }

  /// In the arms of a visitor at the entrance.
  static AnimalBehaviour& Patient(AnimalType kind = AnimalType::Dog,
                                  SicknessType sickness = SicknessType::Dirt) {
    return *Spawner().SpawnVisitorWithRandomAnimal(kind, sickness)->HeldAnimal();
  }

  AnimalBehaviour& WaitingPatient() {
    AnimalBehaviour& animal = Patient();
    EXPECT_TRUE(_driver.WaitFor([&] { return animal.State() == AnimalState::Waiting; }));
    return animal;
  }

  static AnimalBehaviour& PutOnTable(AnimalBehaviour& animal) {
    animal.PickAnimal(Player());
    Table().PlaceAnimal(Player(), true);
    return animal;
  }

  static bool IsOnReachableFloor(const Character& character) {
    const Vec3 at = character.Position();
    return glm::distance(NavMeshController::NearestReachable(Player().Position(), at), at) < 0.01F;
  }

  template <class T>
  static int CountActive() {
    int count = 0;
    for (const SceneObject* root : Scenes::Roots()) {
      for (const T* each : root->GetAllInChildren<T>()) count += each->Object().ActiveInHierarchy();
    }
    return count;
  }

  test::Installation _game;
  Driver _driver;
};

}  // namespace paws::clinic
