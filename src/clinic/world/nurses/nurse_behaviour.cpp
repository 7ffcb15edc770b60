/*
 * Sets up a nurse and handles what she carries. Initialise empties her load, applies the level's
 * speeds and starts the state machine in Waiting; after that, animals and items are found or added
 * on request. When her held animal is picked, she lowers her hands, shrinks and is deactivated.
 */
#include "clinic/world/nurses/nurse_behaviour.h"

#include "clinic/world/animals/animal_behaviour.h"
#include "clinic/world/items/item.h"
#include "clinic/world/items/item_controller.h"
#include "clinic/world/level/level_controller.h"
#include "clinic/world/zones/zone.h"
#include "platform/animation/animator.h"
#include "platform/content/schema.h"
#include "platform/core/reversed.h"
#include "platform/navigation/nav_mesh_agent.h"

namespace paws::clinic {
namespace {

constexpr int kMaxAnimalsAmount = 5;
constexpr int kMaxItemsAmount = 2;
constexpr float kItemGrowSeconds = 0.2F;
constexpr float kLowerHandsSeconds = 0.2F;
constexpr float kGoHomeDelay = 0.8F;

}  // namespace

void NurseBehaviour::Describe(Schema<NurseBehaviour>& schema) {
  schema.Extends<Character>();
  schema.Field("carryingContainer", &NurseBehaviour::_carryingContainer).Required();
}

BaseStateBehaviour* NurseBehaviour::ActiveState() const {
  // Null until Initialise has built the machine, so callers must allow for that.
  return _machine ? _machine->ActiveStateBehaviour() : nullptr;
}

void NurseBehaviour::Initialise(Zone& zone) {
  _zone = &zone;
  _maxAnimalsAmount = kMaxAnimalsAmount;
  _maxItemsAmount = kMaxItemsAmount;
  PutLoadAway();
  DisableHands(0);
  RecalculateMoveSpeed();
  _machine = std::make_unique<NurseStateMachineController>();
  _machine->Initialise(*this, NurseState::Waiting);
}

// Copies the level's current values, so it has to run again for later changes to reach the nurse.
void NurseBehaviour::RecalculateMoveSpeed() {
  Agent().SetAcceleration(LevelController::NurseAcceleration());
  Agent().SetSpeed(LevelController::NurseMovementSpeed());
  Agent().SetAngularSpeed(LevelController::NurseAngularSpeed());
  _animator->SetFloat("Movement Multiplier", LevelController::NurseBlendTreeMultiplier());
}

AnimalBehaviour* NurseBehaviour::GetAnimal(std::span<const AnimalType> allowedAnimalTypes) const {
  // Searched from the last animal added, skipping those not yet marked as picked.
  for (const AnimalStorageCase& storage : Reversed(Animals())) {
    if (storage.isPicked && storage.animalBehaviour->IsOneOf(allowedAnimalTypes)) {
      return storage.animalBehaviour;
    }
  }
  return nullptr;
}

const ItemStorageCase* NurseBehaviour::AddItem(ItemType type) {
  Item* item = ItemController::GetItem(type);
  // The item is stacked only if TakeOne succeeds; an unknown item and a refused one both give
  // null.
  return item != nullptr && item->TakeOne() ? &StackItem(*item, kItemGrowSeconds) : nullptr;
}

AnimalBehaviour* NurseBehaviour::HeldAnimal() const {
  return IsAnimalCarrying() ? Animals().back().animalBehaviour.Get() : nullptr;
}

void NurseBehaviour::OnAnimalPicked(AnimalBehaviour& animal) {
  // Only the last animal in the load counts; a call for another one changes nothing.
  if (HeldAnimal() != &animal) return;
  RemoveAnimal(animal);
  _machine->SetState(NurseState::Waiting);
  DisableHands(kLowerHandsSeconds);
  // The 0.8 second delay outlasts the 0.2 seconds for lowering the hands, and deactivation waits
  // for the shrinking to end.
  Tween::After(this, kGoHomeDelay, [this] {
    ShrinkAway({this, [this] { Object().SetActive(false); }});
  });
}

}  // namespace paws::clinic
