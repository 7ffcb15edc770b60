/*
 * Gives character tests a common starting point and shortcuts for bringing in patients. The
 * constructor waits for the level first, because the room and its spawner are reached through it,
 * then stops the spawner's routines and places the player. The patient helpers start from an
 * animal in a visitor's arms; a test can wait until it is on the floor or have it put on the table
 * at once.
 */
#pragma once

#include "clinic/world/animals/animal_behaviour.h"
#include "clinic/world/level/level.h"
#include "clinic/world/level/level_controller.h"
#include "clinic/world/money/money_stack_behaviour.h"
#include "clinic/world/running_clinic.h"
#include "clinic/world/spawner/animal_spawner.h"
#include "clinic/world/tables/table_behaviour.h"
#include "clinic/world/visitors/visitor_behaviour.h"
#include "clinic/world/zones/zone.h"
#include "platform/navigation/nav_mesh_controller.h"
#include "support/census.h"

namespace paws::clinic {

using test::CountActive;

/// The real first room with its one table, to which nobody comes unless the test sends for them.
class QuietClinic : public ClinicTest {
 protected:
  QuietClinic() {
    SkipTutorials();
    player.WaitFor([] { return LevelController::CurrentLevel() != nullptr; });
    Spawner().StopAllRoutines();
    EnterClinic(player);
    Vet().LevelStart(Room().GetNurseSpawnPosition());
  }

  static Zone& Room() { return *LevelController::CurrentLevel()->Zones().front(); }
  static AnimalSpawner& Spawner() { return *Room().GetAnimalSpawner(); }
  static TableBehaviour& Table() { return Named<TableBehaviour>("Room1/Table1"); }
  static int Takings() { return Room().MoneyStack()->CollectedMoney(); }

  /// In the arms of a visitor at the entrance.
  static AnimalBehaviour& Patient(AnimalType kind = AnimalType::Dog,
                                  SicknessType sickness = SicknessType::Dirt) {
    return *Spawner().SpawnVisitorWithRandomAnimal(kind, sickness)->HeldAnimal();
  }

  // A failed wait is recorded but does not end the test, and the animal is returned in whatever
  // state it is.
  AnimalBehaviour& WaitingPatient() {
    AnimalBehaviour& animal = Patient();
    EXPECT_TRUE(player.WaitFor([&] { return animal.State() == AnimalState::Waiting; }));
    return animal;
  }

  static AnimalBehaviour& PutOnTable(AnimalBehaviour& animal) {
    // The animal passes through the player's arms, because the table takes it from whoever carries
    // it. No ring has to fill for this.
    animal.PickAnimal(Vet());
    Table().PlaceAnimal(Vet(), true);
    return animal;
  }

  static bool IsOnReachableFloor(const Character& character) {
    const Vec3 at = character.Position();
    // The nearest reachable point is sought from where the player stands. If it coincides with the
    // character's position, the character is on floor that the player can walk to.
    return glm::distance(NavMeshController::NearestReachable(Vet().Position(), at), at) < 0.01F;
  }
};

}  // namespace paws::clinic
