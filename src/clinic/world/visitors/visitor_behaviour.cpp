/*
 * Moves a visitor about, and passes an animal into and out of its arms. The states choose a target
 * and a callback; OnUpdate walks there and reports the arrival. Setting an animal down runs from
 * PlaceAnimalOnGround through a clip event to OnPlaceAnimation and then LeaveAfter, with
 * _isSettingDown holding the visitor still meanwhile. Initialise must come first in every life,
 * since it builds the state machine that State and LeaveAfter use.
 */
#include "clinic/world/visitors/visitor_behaviour.h"

#include <utility>

#include "clinic/world/animals/animal_behaviour.h"
#include "clinic/world/spawner/animal_spawner.h"
#include "platform/animation/animator.h"
#include "platform/content/schema.h"
#include "platform/navigation/nav_mesh_agent.h"
#include "platform/navigation/nav_mesh_controller.h"

namespace paws::clinic {
namespace {

constexpr float kAppearSeconds = 0.3F;
constexpr float kSetDownSeconds = 0.3F;
constexpr float kSetDownDistance = 2.5F;
// Counted from the landing, so OnPlaceAnimation asks for Leaving 0.3 + 0.5 = 0.8 seconds after the
// clip event.
constexpr float kFarewellSeconds = 0.5F;

}  // namespace

void VisitorBehaviour::Describe(Schema<VisitorBehaviour>& schema) {
  schema.Extends<Character>();
  schema.Field("carryingContainer", &VisitorBehaviour::_carryingContainer).Required();
}

void VisitorBehaviour::OnCreated() {
  Character::OnCreated();
  _animator->onClipEvent.Add(this, [this](std::string_view event) {
    if (event == "OnAnimalPlaced") OnPlaceAnimation();
  });
}

BaseStateBehaviour* VisitorBehaviour::ActiveState() const {
  // There is no machine until the first Initialise.
  return _machine ? _machine->ActiveStateBehaviour() : nullptr;
}

void VisitorBehaviour::Initialise(AnimalSpawner& animalSpawner, Vec3 spawnPosition) {
  _animalSpawner = &animalSpawner;
  _spawnPosition = spawnPosition;
  _carryingAnimal = nullptr;
  // Cleared because a target left from an earlier life would turn a delivery into a fetch in
  // OnNavMeshUpdated.
  _targetAnimal = nullptr;
  _isSettingDown = false;
  DisableHands(0);
  _machine = std::make_unique<VisitorStateMachineController>();
  _machine->Initialise(*this, VisitorState::Waiting);
  GetTransform().SetPosition(spawnPosition);
}

void VisitorBehaviour::StartDelivering() {
  NavMeshController::InvokeOrSubscribe({this, &VisitorBehaviour::OnNavMeshUpdated});
}

void VisitorBehaviour::TakeAnimal(AnimalBehaviour& animal) {
  _targetAnimal = &animal;
  StartDelivering();
}

void VisitorBehaviour::OnNavMeshUpdated() {
  // Its animal may have been taken while it waited for the mesh.
  if (State() != VisitorState::Waiting) return;
  _machine->SetState(_targetAnimal ? VisitorState::PickingAnimal : VisitorState::Delivering);
}

void VisitorBehaviour::OnUpdate() {
  Character::OnUpdate();
  if (_movementTarget && !_isSettingDown) {
    Character::SetTargetPosition(*_movementTarget);
    if (!Agent().PathPending() && Agent().RemainingDistance() <= Agent().StoppingDistance()) {
      // Copied first, because StopMovement clears the stored callback. It is called last, so that
      // a new target set by the callback is not wiped.
      const Delegate<> onArrived = _movementCallback;
      StopMovement();
      onArrived();
    }
  }
  // A share of full speed: moving at 2 with a top speed of 4 gives 0.5.
  _animator->SetFloat("Movement Speed", glm::length(Agent().Velocity()) / Agent().Speed());
}

// Only stores the order; OnUpdate carries it out. A new order replaces the old one, whose callback
// is then never called.
void VisitorBehaviour::SetTargetPosition(Vec3 target, Delegate<> callback) {
  _movementTarget = target;
  _movementCallback = std::move(callback);
}

void VisitorBehaviour::StopMovement() {
  _movementTarget.reset();
  _movementCallback = {};
  Character::StopMovement();
}

void VisitorBehaviour::CarryAnimal(AnimalBehaviour& animal) {
  if (IsAnimalCarrying()) return;
  _carryingAnimal = &animal;
  EnableHands(0);
  animal.SetHolder(this);
  animal.LetGo();
  animal.Object().SetParent(&_carryingContainer->Object(), false);
  Transform& transform = animal.GetTransform();
  // The pose is reset so that the animal sits at the container wherever it was before, and it
  // grows there from nothing.
  transform.SetLocalPosition(Vec3(0));
  transform.SetLocalRotation(kNoRotation);
  transform.SetLocalScale(0);
  Tween::Scale(&transform, 1.0F, kAppearSeconds).Ease(Easing::BackOut);
}

// Only shows the animal, without giving it up. Null means empty arms or a kind that is not
// allowed.
AnimalBehaviour* VisitorBehaviour::GetAnimal(std::span<const AnimalType> allowedAnimalTypes) const {
  return IsAnimalCarrying() && _carryingAnimal->IsOneOf(allowedAnimalTypes) ? HeldAnimal()
                                                                            : nullptr;
}

void VisitorBehaviour::RemoveAnimal(AnimalBehaviour& /*animal*/) {
  // The field is emptied before LetGo runs, so the visitor already counts as free during that
  // call.
  if (IsAnimalCarrying()) std::exchange(_carryingAnimal, nullptr)->LetGo();
}

void VisitorBehaviour::PlaceAnimalOnGround() {
  // The exchange lets a second call pass without triggering the clip again.
  if (IsAnimalCarrying() && !std::exchange(_isSettingDown, true)) _animator->SetTrigger("Pick");
}

void VisitorBehaviour::OnPlaceAnimation() {
  // The animal may have been taken while the clip played; OnAnimalPicked has then seen to the
  // leaving.
  if (!IsAnimalCarrying()) return;
  // Kept as a reference because RemoveAnimal empties the field.
  AnimalBehaviour& animal = *_carryingAnimal;
  RemoveAnimal(animal);
  // A visitor at x = 10 that faces along x asks for a landing point at 12.5.
  const Vec3 spot = animal.LandingPoint(Position() + GetTransform().Forward() * kSetDownDistance);
  Tween::Rotate(&animal.GetTransform(), ToEuler(GetTransform().Rotation()), kSetDownSeconds);
  Tween::Move(&animal.GetTransform(), spot, kSetDownSeconds)
      .Ease(Easing::SineOut)
      .Then(this, [this, &animal] {
        animal.OnAnimalPlacedOnGround();
        LeaveAfter(kFarewellSeconds);
      });
}

void VisitorBehaviour::OnAnimalPicked(AnimalBehaviour& animal) {
  // Empty arms do not end the call, since the animal may have left them and not yet landed.
  if (IsAnimalCarrying() && HeldAnimal() != &animal) return;
  // It may be in mid-air, on its way to the floor.
  animal.LetGo();
  _carryingAnimal = nullptr;
  // A leaving visitor already has its way home as target, and stopping would erase it.
  if (State() != VisitorState::Leaving) StopMovement();
  LeaveAfter(0);
}

void VisitorBehaviour::LeaveAfter(float seconds) {
  _isSettingDown = false;
  DisableHands(0);
  Tween::After(this, seconds, [this] { _machine->SetState(VisitorState::Leaving); });
}

void VisitorBehaviour::DisableVisitor() { ShrinkAway({this, &VisitorBehaviour::PutAway}); }

void VisitorBehaviour::PutAway() {
  if (IsAnimalCarrying()) std::exchange(_carryingAnimal, nullptr)->PutAway();
  _targetAnimal = nullptr;
  _animalSpawner->OnVisitorDisabled(*this);
  StopMovement();
  Object().SetActive(false);
}

}  // namespace paws::clinic
