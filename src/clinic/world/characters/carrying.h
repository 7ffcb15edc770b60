#pragma once

#include <span>

#include "platform/core/ref.h"

namespace paws {
class SceneObject;
}

namespace paws::clinic {

class AnimalBehaviour;
class Item;
enum class AnimalType;
enum class ItemType;

/// One item in a carrier's hands.
struct ItemStorageCase {
  Ref<SceneObject> itemObject;
  const Item* item = nullptr;
};

/// Someone who carries animals: the player, a nurse or a visitor.
class IAnimalCarrying {
 public:
  virtual bool IsAnimalCarrying() const = 0;
  /// Whether there is room for one more. `CarryAnimal` itself does not ask.
  virtual bool IsAnimalPickupAllowed() const = 0;
  /// For `AnimalBehaviour::PickAnimal`, once the animal has left its previous holder.
  virtual void CarryAnimal(AnimalBehaviour& animal) = 0;
  /// A carried animal of one of those kinds, or null.
  virtual AnimalBehaviour* GetAnimal(std::span<const AnimalType> allowedAnimalTypes) const = 0;
  /// Lets it go where it is.
  virtual void RemoveAnimal(AnimalBehaviour& animal) = 0;

 protected:
  virtual ~IAnimalCarrying() = default;
};

/// Someone who carries treatment items: the player or a nurse.
class IItemCarrying {
 public:
  virtual bool HasItem(ItemType type) const = 0;
  /// Whether there is room for one more. `AddItem` itself does not ask.
  virtual bool HasFreeSpace() const = 0;
  /// Null when nothing was taken. The case is good until the load changes.
  virtual const ItemStorageCase* AddItem(ItemType type) = 0;
  /// Uses up one item of that kind, if there is one.
  virtual void RemoveItem(ItemType type) = 0;

 protected:
  virtual ~IItemCarrying() = default;
};

/// What an animal rests on or in, and must be told when a carrier takes it.
class IAnimalHolder {
 public:
  virtual AnimalBehaviour* HeldAnimal() const = 0;
  virtual void OnAnimalPicked(AnimalBehaviour& animal) = 0;

 protected:
  virtual ~IAnimalHolder() = default;
};

}  // namespace paws::clinic
