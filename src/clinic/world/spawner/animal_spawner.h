#pragma once

#include <vector>

#include "clinic/world/sicknesses/sickness.h"
#include "platform/animation/tween.h"

namespace paws::clinic {

class CustomerBehaviour;
class VisitorBehaviour;
class Zone;

/// A patient that the visitor loop may bring.
struct SpawnType {
  static void Describe(Schema<SpawnType>& schema);

  AnimalType animalType = AnimalType::Dog;
  SicknessType sicknessType = SicknessType::Dirt;
};

/// A zone's entrance: sends in patients with their visitors, fetching visitors, and customers.
class AnimalSpawner final : public Component {
 public:
  static void Describe(Schema<AnimalSpawner>& schema);

  /// Starts the customer flow that suits the tutorial's stage. Once the tutorial is behind the
  /// player and the game has begun, patients and customers keep coming.
  void Initialise(Zone& zone);
  Zone& GetZone() const { return *_zone; }

  Vec3 WalkingZoneCenter() const { return GetTransform().Position() + _walkingZoneCenter; }
  /// A point of the box in which animals wander.
  Vec3 GetRandomPositionWalkPosition() const;
  /// A point of the box in which visitors set animals down.
  Vec3 GetRandomPositionSpawnPosition() const;
  Vec3 CustomerSpawnPosition() const { return _customerSpawnPoint->Position(); }

  /// The visitor's `HeldAnimal` is the patient. Null when the catalogue lacks that kind.
  VisitorBehaviour* SpawnVisitorWithRandomAnimal(AnimalType animalType, SicknessType sicknessType);
  void SpawnVisitorWithRandomAnimal();
  /// One with empty hands, who is not listed.
  VisitorBehaviour& SpawnVisitor();
  /// The visitor loop runs at most once: after it was stopped, this does nothing.
  void StartAutoSpawn(float delay);
  void DisableAutoSpawn();

  /// One who walks in; null without a navigation mesh or a free seat.
  CustomerBehaviour* SpawnSingleCustomer();
  CustomerBehaviour* SpawnSingleCustomerTutorial() { return SpawnSingleCustomer(); }
  /// One at the entrance, who is not listed.
  CustomerBehaviour& SpawnCustomer();
  /// One who is at a table when the game begins, and soon leaves without paying.
  void SingleLeavingCustomer();
  /// Fills most free seats when the game begins, and later starts the customer loop. Called as
  /// the clinic loads, it seats customers who pay nothing, or every restart would pay for a room.
  void SpawnBulkCustomers();
  /// Every call starts a loop of its own; `DisableCustomerAutoSpawn` stops only the latest.
  void StartCustomersAutoSpawn(float delay);
  void DisableCustomerAutoSpawn();
  /// Takes the first three customers off the list, sends those of them who sit away, and starts a
  /// customer loop.
  void SetCustomersToLeave();

  void OnVisitorDisabled(const VisitorBehaviour& visitor);
  void OnCustomerDisabled(const CustomerBehaviour& customer);
  int SpawnedVisitorsCount() const { return static_cast<int>(_spawnedVisitors.size()); }
  int SpawnedCustomersCount() const { return static_cast<int>(_spawnedCustomers.size()); }

  static void LoadLoadingScene();

 private:
  Routine OpenAfterTutorial();
  Routine VisitorLoop();
  Routine CustomerLoop();
  Routine SeatOneAndLeave();
  Routine SeatBulk(bool isAtStart);
  /// Begins the visit of a customer fresh from the pool, and lists it.
  void Admit(CustomerBehaviour& customer);

  Ref<Transform> _spawnPoint;
  Ref<Transform> _customerSpawnPoint;
  float _spawnRadius = 0;
  // Two boxes: centres relative to the spawner, and half extents.
  Vec3 _spawnZoneCenter{0};
  Vec3 _spawnZoneSize{0};
  Vec3 _walkingZoneCenter{0};
  Vec3 _walkingZoneSize{0};
  std::vector<SpawnType> _spawnTypes;

  Ref<Zone> _zone;
  std::vector<Ref<VisitorBehaviour>> _spawnedVisitors;
  std::vector<Ref<CustomerBehaviour>> _spawnedCustomers;
  Tween _delaySpawn;
  Tween _delayCustomerSpawn;
  RoutineHandle _spawnRoutine;
  RoutineHandle _spawnCustomersRoutine;
  bool _hasStartedVisitorLoop = false;
  bool _areCustomersComing = false;
};

}  // namespace paws::clinic
