#pragma once

#include <vector>

#include "clinic/world/characters/carrying.h"
#include "clinic/world/characters/character.h"

namespace paws::clinic {

/// One animal in a carrier's hands.
struct AnimalStorageCase {
  Ref<AnimalBehaviour> animalBehaviour;
  bool isPicked = false;  ///< It has finished flying into the hands.
};

/// What the player and the nurses do alike: carry a stack of animals or one of items. Taking the
/// other kind empties the hands first: items vanish, and animals are put down.
class Carrier : public Character, public IAnimalCarrying, public IItemCarrying {
 public:
  /// Whether it has anything at all in its hands.
  bool IsCarrying() const { return !_animals.empty() || !_items.empty(); }

  bool IsAnimalCarrying() const override { return !_animals.empty(); }
  bool IsAnimalPickupAllowed() const override {
    return CarryingAnimalsAmount() < _maxAnimalsAmount;
  }
  void CarryAnimal(AnimalBehaviour& animal) override { AddAnimal(animal); }
  /// The case is good until the load changes.
  const AnimalStorageCase& AddAnimal(AnimalBehaviour& animal);
  void RemoveAnimal(AnimalBehaviour& animal) override;
  /// Throws them all onto the floor nearby.
  void DropAnimals(bool disableHands);
  int CarryingAnimalsAmount() const { return static_cast<int>(_animals.size()); }
  /// No animal is still flying into its hands.
  bool IsLoadSettled() const;

  bool HasItem(ItemType type) const override;
  bool HasFreeSpace() const override { return CarryingItemsAmount() < _maxItemsAmount; }
  void RemoveItem(ItemType type) override;
  void RemoveItems(bool disableHands);
  /// The kind of the top item, or `None`.
  ItemType GetItem() const;
  int CarryingItemsAmount() const { return static_cast<int>(_items.size()); }

  void EnableHands(float seconds) { _hands.Enable(GetAnimator(), seconds); }
  void DisableHands(float seconds) { _hands.Disable(GetAnimator(), seconds); }

 protected:
  const std::vector<AnimalStorageCase>& Animals() const { return _animals; }
  /// Puts a model of `item` on top of the stack, where it grows to full size.
  const ItemStorageCase& StackItem(Item& item, float growSeconds);
  /// Each closes the gaps in its stack, and moves it to the present container.
  void RegroupAnimals();
  void RegroupItems();
  /// Gives everything that it carries back to the pools.
  void PutLoadAway();
  /// After something was taken up, or the last thing handed over.
  virtual void OnLoadChanged() {}

  Ref<Transform> _carryingContainer;
  int _maxAnimalsAmount = 0;
  int _maxItemsAmount = 0;

 private:
  void OnAnimalArrived(const AnimalBehaviour* animal);
  void LowerHandsIfEmpty();

  std::vector<AnimalStorageCase> _animals;
  std::vector<ItemStorageCase> _items;
  Hands _hands;
};

}  // namespace paws::clinic
