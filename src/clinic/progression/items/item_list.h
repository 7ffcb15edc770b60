#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace paws {
class RecordFields;
}

namespace paws::clinic {

/// An entry of the item list, which has nothing to do with the clinic's medicine.
struct ItemData {
  std::string itemName;
  int itemID = 0;
  std::string itemDescription;

  void Fields(RecordFields& field);
  bool operator==(const ItemData&) const = default;
};

/// Reads and writes "items.json" in the data directory.
class ItemDataManager final : public Component {
 public:
  /// Throws StorageError, and the old file stays whole.
  void SaveItems(const std::vector<ItemData>& items) const;
  /// Empty without a file. A damaged one is reported and set aside.
  std::vector<ItemData> LoadItems() const;
};

/// Holds the list, and logs it when it is loaded.
class ItemListManager final : public Component {
 public:
  static void Describe(Schema<ItemListManager>& schema);

  const std::vector<ItemData>& Items() const { return _items; }
  void LoadItems();
  void AddItem(ItemData newItem);
  void SaveItems() const { _itemDataManager->SaveItems(_items); }

 private:
  void OnStarted() override { LoadItems(); }

  Ref<ItemDataManager> _itemDataManager;
  std::vector<ItemData> _items;
};

}  // namespace paws::clinic
