/*
 * Carries one animal through its stay: `Initialise` prepares it, a waiting ring or a carrier picks
 * it up, a table shows the item it needs, and the cure pays out and sends it jumping to the floor.
 * A state machine follows these steps, while flags and pointers here record who holds the animal
 * and what it suffers from. The zone, the holder, the table and the tutorial are told along the
 * way. The object can be used again after `PutAway`, so `Initialise` must undo what the last stay
 * changed.
 */
#include "clinic/world/animals/animal_behaviour.h"

#include <algorithm>
#include <utility>

#include "clinic/progression/achievements/counter_keys.h"
#include "clinic/progression/tutorial/tutorial_controller.h"
#include "clinic/world/animals/animal.h"
#include "clinic/world/effects/particles_controller.h"
#include "clinic/world/items/item_controller.h"
#include "clinic/world/items/item_indicator_behaviour.h"
#include "clinic/world/level/level_controller.h"
#include "clinic/world/player/player_behavior.h"
#include "clinic/world/sicknesses/sickness.h"
#include "clinic/world/sicknesses/sickness_behaviour.h"
#include "clinic/world/spawner/animal_spawner.h"
#include "clinic/world/tables/table_behaviour.h"
#include "clinic/world/zones/waiting_indicator_behaviour.h"
#include "clinic/world/zones/zone.h"
#include "platform/animation/animator.h"
#include "platform/content/schema.h"
#include "platform/navigation/nav_mesh_agent.h"
#include "platform/navigation/nav_mesh_controller.h"
#include "platform/render/world/material.h"
#include "platform/render/world/model_renderer.h"
#include "platform/render/world/outline.h"
#include "platform/storage/prefs.h"

namespace paws::clinic {
namespace {

constexpr Vec3 kRingOffset{0, 3, 2};
constexpr float kRestAfterCure = 1;
constexpr float kJumpSeconds = 0.5F;
constexpr float kJumpLength = 4.4F;
constexpr Vec3 kHeartTrailOffset{0, 0.5F, 0};
constexpr float kHeartTrailSeconds = 4;

}  // namespace

void AnimalBehaviour::Describe(Schema<AnimalBehaviour>& schema) {
  schema.Extends<Character>();
  schema.Field("modelRenderer", &AnimalBehaviour::_modelRenderer).Required();
  schema.Field("defaultMaterial", &AnimalBehaviour::_defaultMaterial);
  schema.Field("outline", &AnimalBehaviour::_outline).Required();
  schema.Field("tableReach", &AnimalBehaviour::_tableReach).Positive();
}

void AnimalBehaviour::OnCreated() {
  Character::OnCreated();
  // Remembered because a table changes the radius; `Initialise` puts this value back.
  _floorReach = Object().Require<Collider>().Radius();
}

BaseStateBehaviour* AnimalBehaviour::ActiveState() const {
  // Null until the first `Initialise`, which creates the machine.
  return _machine ? _machine->ActiveStateBehaviour() : nullptr;
}

void AnimalBehaviour::Initialise(const Animal& animal, Zone& zone, AnimalSpawner& animalSpawner) {
  _animal = &animal;
  _zone = &zone;
  _animalSpawner = &animalSpawner;
  _isPicked = _isBusy = _isCured = false;
  _animalHolder = nullptr;
  _tableBehaviour = nullptr;
  DisableSickness();
  SetOutlineState(true);
  StopMovement();
  Object().Require<Collider>().SetRadius(_floorReach);
  // Made anew for each stay, after the resets above, because the machine is handed this animal as
  // it starts.
  _machine = std::make_unique<AnimalStateMachineController>();
  _machine->Initialise(*this, AnimalState::Carrying);
}

void AnimalBehaviour::PutAway() {
  _zone->RemoveWaitingAnimal(*this);
  DestroyWaitingIndicator();
  DisableSickness();
  StopMovement();
  // Also ends any tween on the transform and moves the animal out from under its carrier or table
  // before it is switched off.
  LetGo();
  Object().SetActive(false);
}

AnimalType AnimalBehaviour::Type() const { return _animal->animalType; }

bool AnimalBehaviour::IsOneOf(std::span<const AnimalType> types) const {
  return std::ranges::find(types, Type()) != types.end();
}

float AnimalBehaviour::GetCarryingHeight() const {
  return _animal->carryingHeight +
         (_activeSicknessBehaviour ? _activeSicknessBehaviour->ExtraCarryingHeight() : 0);
}

void AnimalBehaviour::SetSickness(Sickness& sickness) {
  _activeSickness = &sickness;
  // May be null for this type of animal; the sickness still counts and still names the item that
  // cures it.
  _activeSicknessBehaviour = sickness.GetSicknessBehaviour(Type());
  if (_activeSicknessBehaviour) _activeSicknessBehaviour->Activate(*this);
}

void AnimalBehaviour::DisableSickness() {
  if (_activeSicknessBehaviour) _activeSicknessBehaviour->DisableSickness();
  _activeSicknessBehaviour = nullptr;
  _activeSickness = nullptr;
}

void AnimalBehaviour::SetMaterial(Material* material) { _modelRenderer->SetMaterial(material); }

void AnimalBehaviour::SetOutlineState(bool state) { _outline->SetEnabled(state); }

void AnimalBehaviour::BlockMovement() {
  // Cleared so that a later `StartMovement` has no effect while the flag stays false.
  _isMovementAllowed = false;
  StopMovement();
}

void AnimalBehaviour::StartMovement() {
  if (_isMovementAllowed) SetRunning(true);
}

void AnimalBehaviour::SetMovementSpeed(float speed) {
  Agent().SetSpeed(speed);
  _animator->SetFloat("Movement Speed", speed);
}

void AnimalBehaviour::PickAnimal(IAnimalCarrying& carrier) {
  if (_isPicked) return;
  _machine->SetState(AnimalState::Picked);
  // Or a ring that the player began would take it back from wherever a nurse has put it.
  DestroyWaitingIndicator();
  _zone->RemoveWaitingAnimal(*this);
  // The holder is forgotten before it is told, so its callback already finds the animal without
  // one.
  if (IAnimalHolder* holder = std::exchange(_animalHolder, nullptr)) holder->OnAnimalPicked(*this);
  carrier.CarryAnimal(*this);
  _isPicked = true;
  _isBusy = false;
  TutorialController::OnAnimalPicked(*this);
}

void AnimalBehaviour::LetGo() {
  Tween::KillAll(&GetTransform());
  Object().SetParent(&LevelController::PoolHome());
  GetTransform().SetLocalScale(1);
  // Dropping the vertical part of the direction stands the animal upright: a forward of (0.6, 0.8,
  // 0) becomes (0.6, 0, 0), a level look along x.
  GetTransform().SetRotation(LookRotation(GetTransform().Forward() * Vec3(1, 0, 1)));
}

Vec3 AnimalBehaviour::LandingPoint(Vec3 target) const {
  // The target's height is replaced by 0 before the search: (2, 1.5, 3) is looked up as (2, 0, 3).
  return NavMeshController::NearestReachable(_animalSpawner->WalkingZoneCenter(),
                                             {target.x, 0, target.z});
}

void AnimalBehaviour::OnAnimalPlacedOnGround() {
  _isPicked = false;
  _animalHolder = nullptr;
  _machine->SetState(AnimalState::Waiting);
}

void AnimalBehaviour::OnAnimalDropped() {
  // `PickAnimal` took it off the zone's waiting list, so a dropped animal has to be added again.
  // Placing it on the ground leaves that list alone.
  _zone->AddWaitingAnimal(*this);
  _machine->SetState(AnimalState::ReturnToWaiting);
  _isPicked = false;
}

void AnimalBehaviour::OnAnimalPlacedOnTable(TableBehaviour& table) {
  // A second call would spawn another item indicator and lose the pointer to the first.
  if (State() == AnimalState::PlacedOnTable) return;
  _isPicked = false;
  _tableBehaviour = &table;
  // Needs a sickness to be set, as the indicator shows the item that cures it.
  _itemIndicatorBehaviour = &ItemController::SpawnIndicator(table.ItemBubblePosition(*this),
                                                            _activeSickness->RequiredItem());
  Object().Require<Collider>().SetRadius(_tableReach);
  _machine->SetState(AnimalState::PlacedOnTable);
  SetOutlineState(false);
  TutorialController::OnAnimalPlacedOnTable(*this, table);
}

void AnimalBehaviour::FollowVisitor() { _machine->SetState(AnimalState::Leaving); }

bool AnimalBehaviour::CanBeCured(const IItemCarrying* carrier) const {
  return !_isCured && carrier != nullptr && _activeSickness != nullptr &&
         carrier->HasItem(_activeSickness->RequiredItem());
}

void AnimalBehaviour::CureAnimal(IItemCarrying& carrier) {
  // Set first, so a repeated call takes no second item and pays no second reward. The item itself
  // isn't checked here; `CanBeCured` does that, and the animal must already be on a table.
  if (std::exchange(_isCured, true)) return;
  // Has to come before `OnAnimalCured`, which clears `_activeSickness`.
  carrier.RemoveItem(_activeSickness->RequiredItem());
  OnAnimalCured();
  _tableBehaviour->OnAnimalCured(*this);
  std::exchange(_itemIndicatorBehaviour, nullptr)->Disable();
  _isBusy = false;
}

void AnimalBehaviour::OnAnimalCured() {
  DisableSickness();
  _zone->OnMoneyAdded(_animal->rewardAmount);
  // The reward is paid now, but the zone's own `OnAnimalCured` waits for the landing, about 1.5
  // seconds later: 1 of rest and 0.5 in the air.
  Tween::After(this, kRestAfterCure, &AnimalBehaviour::JumpOffTable);
  TutorialController::OnAnimalCured(*this);
  if (Type() == AnimalType::Dog) Prefs::AddInt(CounterKeys::kDogsCured, 1);
}

void AnimalBehaviour::JumpOffTable() {
  // Comes first because it levels the forward direction, so the full 4.4 of the jump is measured
  // along the floor.
  LetGo();
  const Vec3 from = Position();
  const Vec3 to = LandingPoint(from + GetTransform().Forward() * kJumpLength);
  const auto fly = [this, from, to](float progress) {
    // Sideways movement is even, but `BackIn` dips below 0 at first, which lifts the animal before
    // it falls. On a drop from height 1 to 0, a share of -0.1 gives a height of 1.1.
    const Vec3 share{progress, Ease(Easing::BackIn, progress), progress};
    GetTransform().SetPosition(glm::mix(from, to, share));
  };
  Tween::Value(this, 0, 1, kJumpSeconds, fly).Then(this, [this] {
    _zone->OnAnimalCured(*this);
    if (ParticleCase* hearts = ParticlesController::PlayParticle("Heart Trail")) {
      hearts->SetTarget(GetTransform(), kHeartTrailOffset).SetDuration(kHeartTrailSeconds);
    }
  });
}

void AnimalBehaviour::CreateWaitingIndicator(IAnimalCarrying& carrier) {
  if (_isCured) return;
  const auto pickUp = [this, picker = Ref<IAnimalCarrying>(&carrier)] {
    // A finished ring goes back to its pool, and may be another animal's next.
    _activeWaitingIndicator = nullptr;
    // Asked when the ring is full, not when it starts, because the carrier's hands may have filled
    // up in between.
    if (picker->IsAnimalPickupAllowed()) {
      PickAnimal(*picker);
    } else {
      PlayerBehavior::SpawnMaxText();
    }
  };
  _activeWaitingIndicator = &LevelController::CreateWaitingIndicator(Position() + kRingOffset);
  _activeWaitingIndicator->Initialise(LevelController::AnimalPickUpDuration(), {this, pickUp});
}

void AnimalBehaviour::DestroyWaitingIndicator() {
  // Does nothing without a ring, so callers needn't check. The pointer is cleared before the ring
  // is disabled.
  if (_activeWaitingIndicator) std::exchange(_activeWaitingIndicator, nullptr)->Disable();
}

}  // namespace paws::clinic
