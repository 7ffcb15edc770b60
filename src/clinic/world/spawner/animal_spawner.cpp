/*
 * Feeds a zone with patients and customers through coroutine loops. Initialise picks the opening
 * customer flow from the tutorial's stage, and starts a routine that opens the loops once the game
 * has begun and the tutorial is cleared. Visitors are limited by free tables and waiting animals,
 * customers by the length of _spawnedCustomers. Characters are listed here when they are sent in,
 * and come off the lists through OnVisitorDisabled and OnCustomerDisabled. Neither loop spawns
 * anything until the navigation mesh is ready.
 */
#include "clinic/world/spawner/animal_spawner.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "clinic/progression/tutorial/tutorial_controller.h"
#include "clinic/world/animals/animal_behaviour.h"
#include "clinic/world/customers/customer_behaviour.h"
#include "clinic/world/level/level.h"
#include "clinic/world/level/level_controller.h"
#include "clinic/world/tables/table_behaviour.h"
#include "clinic/world/visitors/visitor_behaviour.h"
#include "clinic/world/zones/zone.h"
#include "platform/content/schema.h"
#include "platform/core/random.h"
#include "platform/navigation/nav_mesh_controller.h"
#include "platform/scene/scenes.h"
#include "shell/puzzle_progress.h"

namespace paws::clinic {
namespace {

constexpr float kMinSpawnDuration = 2;
constexpr float kMaxSpawnDuration = 4;
constexpr int kMaxWaitingAnimals = 7;
constexpr int kMaxCustomers = 10;
constexpr float kCustomerPause = 4;
constexpr float kBulkShare = 0.8F;
constexpr float kBulkPause = 5;
constexpr float kBriefVisit = 3;
constexpr int kCustomersSentAway = 3;
constexpr float kCustomerLoopDelay = 0.1F;
constexpr float kOpeningDelay = 1;

// Takes half extents: a halfSize.x of 3 gives an x from 3 below the centre to 3 above it. The
// height stays that of the centre.
Vec3 RandomPointAround(Vec3 center, Vec3 halfSize) {
  return center +
         Vec3{Random::Range(-halfSize.x, halfSize.x), 0, Random::Range(-halfSize.z, halfSize.z)};
}

bool HasGameBegun() { return Utils::tapToPlay; }

}  // namespace

void SpawnType::Describe(Schema<SpawnType>& schema) {
  schema.Field("animalType", &SpawnType::animalType).Required();
  schema.Field("sicknessType", &SpawnType::sicknessType).Required();
}

void AnimalSpawner::Describe(Schema<AnimalSpawner>& schema) {
  schema.Field("spawnPoint", &AnimalSpawner::_spawnPoint).Required();
  schema.Field("customerSpawnPoint", &AnimalSpawner::_customerSpawnPoint).Required();
  schema.Field("spawnRadius", &AnimalSpawner::_spawnRadius).AtLeast(0);
  schema.Field("spawnZoneCenter", &AnimalSpawner::_spawnZoneCenter);
  schema.Field("spawnZoneSize", &AnimalSpawner::_spawnZoneSize).AtLeast(0);
  schema.Field("walkingZoneCenter", &AnimalSpawner::_walkingZoneCenter);
  schema.Field("walkingZoneSize", &AnimalSpawner::_walkingZoneSize).AtLeast(0);
  schema.Field("spawnTypes", &AnimalSpawner::_spawnTypes).Required();
  schema.Operation("StartAutoSpawn", &AnimalSpawner::StartAutoSpawn);
  schema.Operation("StartCustomersAutoSpawn", &AnimalSpawner::StartCustomersAutoSpawn);
  schema.Operation("LoadLoadingScene", &AnimalSpawner::LoadLoadingScene);
}

void AnimalSpawner::Initialise(Zone& zone) {
  _zone = &zone;
  const TutorialStage stage = TutorialController::CurrentTutorialStage();
  if (stage == TutorialStage::Done) {
    SpawnBulkCustomers();
  } else if (shell::PuzzleProgress::Level() == 1 &&
             (stage == TutorialStage::PickFirstAnimal || stage == TutorialStage::PickMoney)) {
    SingleLeavingCustomer();
  }
  StartRoutine(OpenAfterTutorial());
}

Routine AnimalSpawner::OpenAfterTutorial() {
  // The level's tutorial has yet to choose its stage when the zones are initialised.
  co_await NextFrame();
  co_await Until([] { return HasGameBegun() && TutorialController::IsCleared(); });
  StartAutoSpawn(kOpeningDelay);
  // Already true when Initialise chose the bulk flow, which starts the customer loop itself after
  // seating.
  if (!_areCustomersComing) StartCustomersAutoSpawn(kOpeningDelay);
}

Vec3 AnimalSpawner::GetRandomPositionWalkPosition() const {
  return RandomPointAround(WalkingZoneCenter(), _walkingZoneSize);
}

Vec3 AnimalSpawner::GetRandomPositionSpawnPosition() const {
  return RandomPointAround(GetTransform().Position() + _spawnZoneCenter, _spawnZoneSize);
}

VisitorBehaviour& AnimalSpawner::SpawnVisitor() {
  VisitorBehaviour& visitor = LevelController::SpawnVisitor();
  // The radius spans a square, not a circle: with a radius of 2, a corner lies about 2.8 away.
  visitor.Initialise(*this, RandomPointAround(_spawnPoint->Position(), Vec3(_spawnRadius)));
  return visitor;
}

VisitorBehaviour* AnimalSpawner::SpawnVisitorWithRandomAnimal(AnimalType animalType,
                                                              SicknessType sicknessType) {
  // Checked before anything is drawn from a pool, so that a null result leaves no animal or
  // visitor behind.
  if (!LevelController::HasAnimal(animalType)) return nullptr;
  Animal& kind = LevelController::GetAnimal(animalType);
  Sickness& sickness = LevelController::GetSickness(sicknessType);
  auto& animal = kind.pool.Get().Require<AnimalBehaviour>();
  animal.Initialise(kind, *_zone, *this);
  animal.SetSickness(sickness);

  VisitorBehaviour& visitor = SpawnVisitor();
  visitor.CarryAnimal(animal);
  visitor.SetPlacePosition(GetRandomPositionSpawnPosition());
  // Listed as waiting while still in the visitor's arms, so that VisitorLoop counts the animal
  // before it is set down and does not send too many.
  _zone->AddWaitingAnimal(animal);
  _spawnedVisitors.emplace_back(&visitor);
  // Started last, when the visitor has both its load and its destination.
  visitor.StartDelivering();
  return &visitor;
}

void AnimalSpawner::SpawnVisitorWithRandomAnimal() {
  if (!NavMeshController::IsReady()) return;
  const SpawnType& type = Random::Pick(_spawnTypes);
  SpawnVisitorWithRandomAnimal(type.animalType, type.sicknessType);
}

void AnimalSpawner::StartAutoSpawn(float delay) {
  // The tween covers the wait, and the flag covers everything after it. The flag is never reset,
  // so a start that was cancelled during its delay can be repeated, but a loop that has once run
  // cannot.
  if (_hasStartedVisitorLoop || _delaySpawn.IsActive()) return;
  _delaySpawn = Tween::After(this, delay, [this] {
    _hasStartedVisitorLoop = true;
    _spawnRoutine = StartRoutine(VisitorLoop());
  });
}

void AnimalSpawner::DisableAutoSpawn() {
  _delaySpawn.Kill();
  _spawnRoutine.Stop();
}

Routine AnimalSpawner::VisitorLoop() {
  while (true) {
    // With 3 free tables, patients are sent until 3 animals wait; with 12, until 7 do. Without a
    // free table nobody comes, but the loop keeps looking.
    if (_zone->WaitingAnimalsAmount() <
        std::min(_zone->GetFreeTablesAmount(), kMaxWaitingAnimals)) {
      SpawnVisitorWithRandomAnimal();
    }
    co_await Seconds(Random::Range(kMinSpawnDuration, kMaxSpawnDuration));
  }
}

CustomerBehaviour& AnimalSpawner::SpawnCustomer() {
  CustomerBehaviour& customer = LevelController::SpawnCustomer(CustomerSpawnPosition());
  // Initialised without Admit, so this customer does not count towards kMaxCustomers.
  customer.Initialise(*_zone);
  return customer;
}

void AnimalSpawner::Admit(CustomerBehaviour& customer) {
  customer.Initialise(*_zone);
  _spawnedCustomers.emplace_back(&customer);
}

CustomerBehaviour* AnimalSpawner::SpawnSingleCustomer() {
  if (!NavMeshController::IsReady() || !_zone->HasFreeTable()) return nullptr;
  CustomerBehaviour& customer = LevelController::SpawnCustomer(CustomerSpawnPosition());
  // A pooled customer may still carry true from SeatBulk, so this is set back before the visit
  // begins.
  customer.SetWarpToTable(false);
  Admit(customer);
  return &customer;
}

void AnimalSpawner::SingleLeavingCustomer() { StartRoutine(SeatOneAndLeave()); }

Routine AnimalSpawner::SeatOneAndLeave() {
  co_await Until(HasGameBegun);
  const TableBehaviour* table = _zone->GetRandomFreeTable();
  if (table == nullptr) co_return;
  const Ref<CustomerBehaviour> customer =
      &LevelController::SpawnCustomer(table->GetTransform().Position());
  Admit(*customer);
  customer->WaiveFee();
  co_await Seconds(kBriefVisit);
  customer->LeavingCustomer();
}

void AnimalSpawner::SpawnBulkCustomers() {
  _areCustomersComing = true;
  // Asked here because SeatBulk waits until the game has begun; after that the answer would be
  // false every time, and no fee would be waived.
  StartRoutine(SeatBulk(!HasGameBegun()));
}

Routine AnimalSpawner::SeatBulk(bool isAtStart) {
  // A zone initialises its spawner before its tables.
  co_await NextFrame();
  co_await Until(HasGameBegun);
  // 10 free seats give 8 customers, 3 give 2 (2.4 rounded), and 0 give none. The count is fixed
  // before anyone is seated, and the loop ends early if no free table is left.
  const auto count = std::lround(kBulkShare * static_cast<float>(_zone->GetFreeSeatsAmount()));
  for (int i = 0; i < count; ++i) {
    const TableBehaviour* table = _zone->GetRandomFreeTable();
    if (table == nullptr) break;
    CustomerBehaviour& customer = LevelController::SpawnCustomer(table->GetTransform().Position());
    customer.SetWarpToTable(true);
    Admit(customer);
    if (isAtStart) customer.WaiveFee();
  }
  co_await Seconds(kBulkPause);
  StartCustomersAutoSpawn(kCustomerLoopDelay);
  SetCustomersToLeave();
}

void AnimalSpawner::StartCustomersAutoSpawn(float delay) {
  _areCustomersComing = true;
  _delayCustomerSpawn =
      Tween::After(this, delay, [this] { _spawnCustomersRoutine = StartRoutine(CustomerLoop()); });
}

void AnimalSpawner::DisableCustomerAutoSpawn() {
  _areCustomersComing = false;
  _delayCustomerSpawn.Kill();
  _spawnCustomersRoutine.Stop();
}

Routine AnimalSpawner::CustomerLoop() {
  while (true) {
    // At the limit only this turn is skipped, not the loop: it looks again after the pause.
    if (SpawnedCustomersCount() < kMaxCustomers) SpawnSingleCustomer();
    co_await Seconds(kCustomerPause);
  }
}

void AnimalSpawner::SetCustomersToLeave() {
  // The count is taken once, because each turn shortens the list and brings the next customer to
  // the front. With 2 listed, 2 are taken off; with 10, 3 are.
  for (int left = std::min(kCustomersSentAway, SpawnedCustomersCount()); left > 0; --left) {
    CustomerBehaviour& customer = *_spawnedCustomers.front();
    if (customer.IsSitting()) customer.LeavingCustomer();
    // Taken off even when not sitting; otherwise front() would give the same customer on the next
    // turn.
    OnCustomerDisabled(customer);
  }
  StartCustomersAutoSpawn(kCustomerLoopDelay);
}

void AnimalSpawner::OnVisitorDisabled(const VisitorBehaviour& visitor) {
  std::erase(_spawnedVisitors, &visitor);
}

void AnimalSpawner::OnCustomerDisabled(const CustomerBehaviour& customer) {
  std::erase(_spawnedCustomers, &customer);
}

void AnimalSpawner::LoadLoadingScene() { Scenes::Load("Loading"); }

}  // namespace paws::clinic
