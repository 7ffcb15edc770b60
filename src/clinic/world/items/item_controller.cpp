/*
 * Finds treatment items by type and puts icon bubbles into the world. The static methods work
 * through one instance, so `Initialise` must run before them. Item bubbles come from a pool and
 * element bubbles are instantiated each time, but both make their entrance through `PopUpAt`.
 */
#include "clinic/world/items/item_controller.h"

#include <algorithm>
#include <stdexcept>

#include "clinic/world/items/item_indicator_behaviour.h"
#include "platform/content/schema.h"
#include "platform/core/log.h"
#include "platform/core/random.h"

namespace paws::clinic {
namespace {

Ref<ItemController> instance;

void PopUpAt(SceneObject& bubble, Vec3 position) {
  constexpr float kScale = 0.7F;
  constexpr float kSeconds = 0.3F;
  bubble.GetTransform().SetPosition(position);
  // A reused bubble still has the scale of its last showing, so it goes back to 0 before it grows
  // to 0.7.
  bubble.GetTransform().SetLocalScale(0.0F);
  Tween::Scale(&bubble.GetTransform(), kScale, kSeconds).Ease(Easing::CubicOut);
}

}  // namespace

void ItemController::Describe(Schema<ItemController>& schema) {
  schema.Field("itemsDatabase", &ItemController::_itemsDatabase).Required();
  schema.Field("elementsDatabase", &ItemController::_elementsDatabase).Required();
  schema.Field("indicatorObject", &ItemController::_indicatorPool).Required();
  schema.Field("elementIndicatorObject", &ItemController::_elementIndicatorObject).Required();
}

void ItemController::Initialise() {
  instance = this;
  _indicatorPool.SetHome(Object());
  for (Item* item : GetItems()) {
    item->Pool().SetHome(Object());
    // The lookup gives the first entry of a type, so an entry that does not find itself is a
    // duplicate. It is logged but stays in the list, where no lookup by type reaches it.
    if (GetItem(item->Type()) != item) {
      Log::Error("[Item System]: Item {} already exists in database!", EnumName(item->Type()));
    }
  }
}

const std::vector<Item*>& ItemController::GetItems() { return instance->_itemsDatabase->items; }

Item* ItemController::GetItem(ItemType type) {
  const auto found = std::ranges::find(GetItems(), type, &Item::Type);
  if (found != GetItems().end()) return *found;
  Log::Error("[Item System]: Item {} can't be found in the database!", EnumName(type));
  return nullptr;
}

Item& ItemController::RequireItem(ItemType type) {
  Item* item = GetItem(type);
  if (item == nullptr) throw std::out_of_range(fmt::format("There is no item {}", EnumName(type)));
  return *item;
}

ItemIndicatorBehaviour& ItemController::SpawnIndicator(Vec3 position, ItemType type) {
  // Looked up before the pool is asked, so that an unknown type throws without taking a bubble
  // out.
  const Item& item = RequireItem(type);
  auto& indicator = instance->_indicatorPool.Get().Require<ItemIndicatorBehaviour>();
  PopUpAt(indicator.Object(), position);
  indicator.Initialise(item);
  return indicator;
}

ElementIndicatorBehaviour& ItemController::SpawnElementIndicator(Vec3 position) {
  auto& indicator =
      instance->_elementIndicatorObject.Instantiate<ElementIndicatorBehaviour>(&instance->Object());
  PopUpAt(indicator.Object(), position);
  indicator.Initialise(*Random::Pick(instance->_elementsDatabase->elements));
  return indicator;
}

}  // namespace paws::clinic
