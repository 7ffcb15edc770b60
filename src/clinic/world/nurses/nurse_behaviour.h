#pragma once

#include "clinic/world/characters/carrier.h"
#include "clinic/world/nurses/nurse_states.h"

namespace paws::clinic {

class Zone;

/// A hired nurse, who carries the waiting animals of her zone to tables and cures them. Pooled.
class NurseBehaviour final : public Carrier, public IAnimalHolder {
 public:
  static void Describe(Schema<NurseBehaviour>& schema);

  /// Begins her work where she stands, at the speed that has been bought.
  void Initialise(Zone& zone);
  void RecalculateMoveSpeed();

  Zone& GetZone() const { return *_zone; }
  NurseState State() const { return _machine->CurrentState(); }

  /// The topmost animal of one of those kinds that has arrived in her hands.
  AnimalBehaviour* GetAnimal(std::span<const AnimalType> allowedAnimalTypes) const override;
  /// Takes it from the stock; null when that is empty.
  const ItemStorageCase* AddItem(ItemType type) override;

  AnimalBehaviour* HeldAnimal() const override;
  /// A nurse who is made an animal's holder goes home when it is taken from her.
  void OnAnimalPicked(AnimalBehaviour& animal) override;

 private:
  BaseStateBehaviour* ActiveState() const override;

  Ref<Zone> _zone;
  std::unique_ptr<NurseStateMachineController> _machine;
};

}  // namespace paws::clinic
