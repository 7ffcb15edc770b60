/*
 * Keeps a list of items in memory and mirrors it in one JSON file. The list is loaded when its
 * component starts, and each addition writes the whole file again.
 */
#include "clinic/progression/items/item_list.h"

#include "platform/content/schema.h"
#include "platform/core/log.h"
#include "platform/storage/data_directory.h"
#include "platform/storage/files.h"
#include "platform/storage/record.h"

namespace paws::clinic {
namespace {

// Puts the list under the name "items" in the file, which makes that name part of the format.
struct ItemListWrapper {
  std::vector<ItemData> items;

  void Fields(RecordFields& field) { field("items", items); }
};

std::filesystem::path SavePath() { return DataDirectory::Path() / "items.json"; }

}  // namespace

void ItemData::Fields(RecordFields& field) {
  field("itemName", itemName);
  field("itemID", itemID);
  field("itemDescription", itemDescription);
}

void ItemDataManager::SaveItems(const std::vector<ItemData>& items) const {
  Files::Write(SavePath(), Serialize(ItemListWrapper{items}, RecordFormat::Json));
}

std::vector<ItemData> ItemDataManager::LoadItems() const {
  // Checked first, so that no path is asked for while the directory is closed.
  if (!DataDirectory::IsOpen()) return {};
  try {
    const std::optional<std::string> bytes = Files::Read(SavePath());
    if (bytes) return Deserialize<ItemListWrapper>(*bytes, RecordFormat::Json).items;
  } catch (const RecordError& error) {
    Files::KeepDamaged(SavePath(), error.what());
  } catch (const StorageError& error) {
    // A file that could not be read is only logged, whereas one with bad contents is set aside
    // above. Both end in an empty list.
    Log::Error("{}", error.what());
  }
  return {};
}

void ItemListManager::Describe(Schema<ItemListManager>& schema) {
  schema.Field("itemDataManager", &ItemListManager::_itemDataManager).Required();
}

void ItemListManager::LoadItems() {
  _items = _itemDataManager->LoadItems();
  for (const ItemData& item : _items) {
    Log::Info("Item Name: {}", item.itemName);
    Log::Info("Item ID: {}", item.itemID);
  }
}

// The item joins the list before the write, so it is still there if saving throws.
void ItemListManager::AddItem(ItemData newItem) {
  _items.push_back(std::move(newItem));
  SaveItems();
}

}  // namespace paws::clinic
