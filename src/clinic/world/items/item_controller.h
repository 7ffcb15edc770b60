#pragma once

#include <vector>

#include "clinic/world/items/item.h"
#include "platform/scene/component.h"

namespace paws::clinic {

class ElementIndicatorBehaviour;
class ItemIndicatorBehaviour;
struct ElementsDatabase;

/// The catalogue of treatment items, and the bubbles that float over patients and customers.
class ItemController final : public Component {
 public:
  static void Describe(Schema<ItemController>& schema);

  void Initialise();

  /// Null, with an error logged, for a type that the database lacks.
  static Item* GetItem(ItemType type);
  /// The same, but throws.
  static Item& RequireItem(ItemType type);
  static const std::vector<Item*>& GetItems();

  static ItemIndicatorBehaviour& SpawnIndicator(Vec3 position, ItemType type);
  /// A bubble that shows one of the puzzle's elements, at random.
  static ElementIndicatorBehaviour& SpawnElementIndicator(Vec3 position);

 private:
  ItemsDatabase* _itemsDatabase = nullptr;
  ElementsDatabase* _elementsDatabase = nullptr;
  ObjectPool _indicatorPool;
  Template _elementIndicatorObject;
};

}  // namespace paws::clinic
