#pragma once

#include <optional>

#include "clinic/world/characters/carrying.h"
#include "clinic/world/characters/character.h"
#include "clinic/world/visitors/visitor_states.h"

namespace paws::clinic {

class AnimalSpawner;

/// An animal's owner, who either brings it in or comes to fetch it. Pooled.
class VisitorBehaviour final : public Character, public IAnimalCarrying, public IAnimalHolder {
 public:
  static void Describe(Schema<VisitorBehaviour>& schema);

  /// Begins a new life at `spawnPosition`, where it will also end.
  void Initialise(AnimalSpawner& animalSpawner, Vec3 spawnPosition);
  /// Sets off, as soon as there is a navigation mesh, to put its animal down at the place position.
  void StartDelivering();
  /// Sets off likewise to fetch `animal`.
  void TakeAnimal(AnimalBehaviour& animal);
  /// Shrinks away and goes back to the pool, with any animal that it carries.
  void DisableVisitor();

  VisitorState State() const { return _machine->CurrentState(); }
  AnimalBehaviour* TargetAnimal() const { return _targetAnimal; }
  Vec3 SpawnPosition() const { return _spawnPosition; }
  Vec3 PlacePosition() const { return _placePosition; }
  void SetPlacePosition(Vec3 position) { _placePosition = position; }

  /// Walks there, or as near as it can get, and then calls back.
  void SetTargetPosition(Vec3 target, Delegate<> callback);
  void StopMovement() override;
  void EnableHands(float seconds) { _hands.Enable(GetAnimator(), seconds); }
  void DisableHands(float seconds) { _hands.Disable(GetAnimator(), seconds); }
  /// Plays the clip in whose course the animal leaves its hands, and stands until it has landed.
  void PlaceAnimalOnGround();
  void OnPlaceAnimation();

  bool IsAnimalCarrying() const override { return _carryingAnimal; }
  bool IsAnimalPickupAllowed() const override { return !IsAnimalCarrying(); }
  void CarryAnimal(AnimalBehaviour& animal) override;
  AnimalBehaviour* GetAnimal(std::span<const AnimalType> allowedAnimalTypes) const override;
  void RemoveAnimal(AnimalBehaviour& animal) override;

  AnimalBehaviour* HeldAnimal() const override { return _carryingAnimal; }
  void OnAnimalPicked(AnimalBehaviour& animal) override;

 private:
  BaseStateBehaviour* ActiveState() const override;
  void OnCreated() override;
  void OnUpdate() override;

  void OnNavMeshUpdated();
  void LeaveAfter(float seconds);
  void PutAway();

  Ref<Transform> _carryingContainer;

  Ref<AnimalSpawner> _animalSpawner;
  Ref<AnimalBehaviour> _targetAnimal;
  Ref<AnimalBehaviour> _carryingAnimal;
  Vec3 _spawnPosition{0};
  Vec3 _placePosition{0};
  std::optional<Vec3> _movementTarget;
  bool _isSettingDown = false;
  Delegate<> _movementCallback;
  Hands _hands;
  std::unique_ptr<VisitorStateMachineController> _machine;
};

}  // namespace paws::clinic
