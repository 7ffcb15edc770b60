/*
 * Keeps a carrier's load as a stack of animals or a stack of items, never both: AddAnimal throws
 * the items away and StackItem drops the animals. Both lists run from the bottom up, and an
 * entry's height is the sum of those below it. A new animal is listed at once but still flies, and
 * takes its fixed place only when OnAnimalArrived marks it as picked. Removals close the gaps by
 * regrouping what is left.
 */
#include "clinic/world/characters/carrier.h"

#include <algorithm>
#include <utility>

#include "clinic/world/animals/animal_behaviour.h"
#include "clinic/world/items/item.h"
#include "platform/core/random.h"

namespace paws::clinic {
namespace {

constexpr float kDropSeconds = 0.3F;
constexpr float kDropArc = 3;
constexpr float kDropRadius = 5;
constexpr float kLowerHandsSeconds = 0.3F;

/// A random point of the unit ball, seen from above.
Vec3 RandomGroundOffset() {
  // Draws from the cube until a point falls inside the ball, then flattens it, so landings crowd
  // towards the middle. (0.9, 0.9, 0) is refused at 1.62, while (0.6, 0.5, 0.6) passes at 0.97 and
  // becomes (0.6, 0, 0.6).
  while (true) {
    const Vec3 point{Random::Range(-1.0F, 1.0F), Random::Range(-1.0F, 1.0F),
                     Random::Range(-1.0F, 1.0F)};
    if (glm::dot(point, point) <= 1) return {point.x, 0, point.z};
  }
}

void PutInStack(SceneObject& object, const Transform& container, float height) {
  if (object.Parent() != &container.Object()) object.SetParent(&container.Object(), false);
  object.GetTransform().SetLocalPosition(kUp * height);
  object.GetTransform().SetLocalRotation(kNoRotation);
}

void Discard(const ItemStorageCase& storage) {
  storage.itemObject->SetActive(false);
  storage.itemObject->SetParent(nullptr);
}

}  // namespace

const AnimalStorageCase& Carrier::AddAnimal(AnimalBehaviour& animal) {
  RemoveItems(false);
  EnableHands(0);
  float height = 0;
  // Summed before the newcomer is listed, so its own height stays out: above animals of 1.5 and 2
  // it lands at 3.5.
  for (const AnimalStorageCase& below : _animals) {
    height += below.animalBehaviour->GetCarryingHeight();
  }
  _animals.push_back({&animal});

  // LetGo ends any flight, so it must come before the hop; afterwards it would cancel it.
  animal.LetGo();
  animal.HopTo(*_carryingContainer, kUp * height).Then(this, [this, &animal] {
    OnAnimalArrived(&animal);
  });
  OnLoadChanged();
  // The reference points into the vector and holds only until the list next changes.
  return _animals.back();
}

void Carrier::OnAnimalArrived(const AnimalBehaviour* animal) {
  // Looked up by address because the animal may have left the load during its flight, in which
  // case nothing is marked.
  for (AnimalStorageCase& storage : _animals) {
    if (storage.animalBehaviour == animal) storage.isPicked = true;
  }
  RegroupAnimals();
}

// An empty load counts as settled.
bool Carrier::IsLoadSettled() const {
  return std::ranges::all_of(_animals, &AnimalStorageCase::isPicked);
}

void Carrier::RemoveAnimal(AnimalBehaviour& animal) {
  const auto holdsIt = [&animal](const auto& storage) {
    return storage.animalBehaviour == &animal;
  };
  if (std::erase_if(_animals, holdsIt) == 0) return;
  animal.LetGo();
  RegroupAnimals();
  LowerHandsIfEmpty();
}

void Carrier::DropAnimals(bool disableHands) {
  // Works from the top down. Each animal is released before its jump begins, and LandingPoint may
  // move the random spot to floor that can be reached.
  for (; !_animals.empty(); _animals.pop_back()) {
    AnimalBehaviour& animal = *_animals.back().animalBehaviour;
    animal.LetGo();
    const Vec3 target = animal.LandingPoint(Position() + RandomGroundOffset() * kDropRadius);
    Tween::Jump(&animal.GetTransform(), target, kDropArc, kDropSeconds)
        .Then(&animal, &AnimalBehaviour::OnAnimalDropped);
  }
  if (disableHands) DisableHands(kLowerHandsSeconds);
}

const ItemStorageCase& Carrier::StackItem(Item& item, float growSeconds) {
  DropAnimals(false);
  EnableHands(0);
  SceneObject& model = item.Pool().Get();
  model.GetTransform().SetLocalScale(0);
  // BackOut swells a little past full size before it settles.
  Tween::Scale(&model.GetTransform(), 1.0F, growSeconds).Ease(Easing::BackOut);
  _items.push_back({&model, &item});
  RegroupItems();
  OnLoadChanged();
  return _items.back();
}

bool Carrier::HasItem(ItemType type) const {
  return std::ranges::any_of(_items,
                             [type](const auto& held) { return held.item->Type() == type; });
}

ItemType Carrier::GetItem() const {
  return _items.empty() ? ItemType::None : _items.back().item->Type();
}

void Carrier::RemoveItem(ItemType type) {
  const auto topmost = std::find_if(_items.rbegin(), _items.rend(),
                                    [type](const auto& held) { return held.item->Type() == type; });
  if (topmost == _items.rend()) return;
  Discard(*topmost);
  // A reverse iterator's base lies one past its element, hence the step. In a list of three whose
  // last entry matches, base() is 3 and the stepped one is 2, the entry to erase.
  _items.erase(std::next(topmost).base());
  RegroupItems();
  LowerHandsIfEmpty();
}

void Carrier::RemoveItems(bool disableHands) {
  // The list is already empty while the models are being discarded.
  for (const ItemStorageCase& storage : std::exchange(_items, {})) Discard(storage);
  if (disableHands) DisableHands(kLowerHandsSeconds);
}

void Carrier::LowerHandsIfEmpty() {
  if (IsCarrying()) return;
  DisableHands(kLowerHandsSeconds);
  OnLoadChanged();
}

void Carrier::RegroupAnimals() {
  float height = 0;
  for (const AnimalStorageCase& storage : _animals) {
    // An animal still in flight is not moved, but its height is counted, which keeps its place
    // free for those above it.
    if (storage.isPicked) {
      PutInStack(storage.animalBehaviour->Object(), *_carryingContainer, height);
    }
    height += storage.animalBehaviour->GetCarryingHeight();
  }
}

void Carrier::RegroupItems() {
  float height = 0;
  for (const ItemStorageCase& storage : _items) {
    PutInStack(*storage.itemObject, *_carryingContainer, height);
    height += storage.item->ModelHeight();
  }
}

// Sends animals straight back to their pool, with no jump to the floor, and leaves the hands as
// they are.
void Carrier::PutLoadAway() {
  RemoveItems(false);
  for (const AnimalStorageCase& storage : std::exchange(_animals, {})) {
    if (storage.animalBehaviour) storage.animalBehaviour->PutAway();
  }
}

}  // namespace paws::clinic
