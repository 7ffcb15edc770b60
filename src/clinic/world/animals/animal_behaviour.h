#pragma once

#include "clinic/world/animals/animal_states.h"
#include "clinic/world/characters/carrying.h"
#include "clinic/world/characters/character.h"

namespace paws {
class Material;
class ModelRenderer;
class Outline;
}  // namespace paws

namespace paws::clinic {

struct Animal;
class AnimalSpawner;
class ItemIndicatorBehaviour;
class Sickness;
class SicknessBehaviour;
class TableBehaviour;
class WaitingIndicatorBehaviour;
class Zone;

/// A patient: brought in, carried to a table, cured with the right item, and fetched. Pooled.
class AnimalBehaviour final : public Character {
 public:
  static void Describe(Schema<AnimalBehaviour>& schema);

  /// Begins a new life, healthy and about to be carried in.
  void Initialise(const Animal& animal, Zone& zone, AnimalSpawner& animalSpawner);
  /// Ends its life: it goes back to its pool.
  void PutAway();

  const Animal& GetAnimal() const { return *_animal; }
  AnimalType Type() const;
  bool IsOneOf(std::span<const AnimalType> types) const;
  AnimalSpawner& Spawner() const { return *_animalSpawner; }
  AnimalState State() const { return _machine->CurrentState(); }
  float GetCarryingHeight() const;

  /// Null once cured.
  const Sickness* ActiveSickness() const { return _activeSickness; }
  void SetSickness(Sickness& sickness);
  void DisableSickness();
  void SetMaterial(Material* material);
  void ResetMaterial() { SetMaterial(_defaultMaterial); }
  void SetOutlineState(bool state);

  /// False until ice has been thawed from this object, in this life or an earlier one.
  bool IsMovementAllowed() const { return _isMovementAllowed; }
  void AllowMovement() { _isMovementAllowed = true; }
  void BlockMovement();
  /// Does nothing unless movement is allowed.
  void StartMovement();
  void SetMovementSpeed(float speed);

  /// A nurse has chosen it.
  bool IsBusy() const { return _isBusy; }
  void MarkAsBusy() { _isBusy = true; }
  /// A carrier has it, other than the visitor who brings it in.
  bool IsPicked() const { return _isPicked; }
  void SetHolder(IAnimalHolder* holder) { _animalHolder = holder; }
  /// Takes it from whatever holds it, unless it is picked already.
  void PickAnimal(IAnimalCarrying& carrier);
  /// Ends any flight or turn, and leaves it where it is, upright and held by nothing.
  void LetGo();
  /// Where a throw at `target` lands: on floor that can be reached from its waiting area.
  Vec3 LandingPoint(Vec3 target) const;

  void OnAnimalPlacedOnGround();
  void OnAnimalDropped();
  void OnAnimalPlacedOnTable(TableBehaviour& table);
  /// A visitor is on the way to fetch it.
  void FollowVisitor();

  bool IsCured() const { return _isCured; }
  /// It lies on a table, still sick.
  bool AwaitsTreatment() const { return State() == AnimalState::PlacedOnTable && !_isCured; }
  bool CanBeCured(const IItemCarrying* carrier) const;
  void CureAnimal(IItemCarrying& carrier);

  /// Shows the ring at whose end `carrier` picks it up.
  void CreateWaitingIndicator(IAnimalCarrying& carrier);
  void DestroyWaitingIndicator();

 private:
  BaseStateBehaviour* ActiveState() const override;
  void OnCreated() override;

  void OnAnimalCured();
  void JumpOffTable();

  Ref<ModelRenderer> _modelRenderer;
  Material* _defaultMaterial = nullptr;
  Ref<Outline> _outline;
  /// The radius of its trigger while it lies on a table, where nobody can come as close.
  float _tableReach = 5;
  float _floorReach = 0;

  const Animal* _animal = nullptr;
  Ref<Zone> _zone;
  Ref<AnimalSpawner> _animalSpawner;
  Ref<IAnimalHolder> _animalHolder;
  Ref<TableBehaviour> _tableBehaviour;
  const Sickness* _activeSickness = nullptr;
  Ref<SicknessBehaviour> _activeSicknessBehaviour;
  Ref<WaitingIndicatorBehaviour> _activeWaitingIndicator;
  Ref<ItemIndicatorBehaviour> _itemIndicatorBehaviour;
  std::unique_ptr<AnimalStateMachineController> _machine;
  bool _isMovementAllowed = false;
  bool _isPicked = false;
  bool _isCured = false;
  bool _isBusy = false;
};

}  // namespace paws::clinic
