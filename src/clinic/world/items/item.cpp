/*
 * Keeps an item's count the same in memory and in the key-value store. Every change passes through
 * `SetNoOfItems`, which stores before it raises the event, so listeners find both up to date.
 */
#include "clinic/world/items/item.h"

#include <algorithm>

#include "platform/content/schema.h"
#include "platform/storage/prefs.h"

namespace paws::clinic {

void Item::Describe(Schema<Item>& schema) {
  schema.Field("itemType", &Item::_itemType).Required();
  schema.Field("icon", &Item::_icon).Required();
  schema.Field("model", &Item::_pool).Required();
  schema.Field("modelHeight", &Item::_modelHeight).AtLeast(0);
}

// A kind with no stored value starts at 50; a stored -3 reads as 0.
int Item::StoredStock() const { return std::max(0, Prefs::GetInt(StockKey(), kDefaultStock)); }

void Item::LoadStock() {
  _noOfItems = StoredStock();
  onStockChanged.Raise();
}

void Item::SetNoOfItems(int amount) {
  _noOfItems = std::max(0, amount);
  Prefs::SetInt(StockKey(), _noOfItems);
  onStockChanged.Raise();
}

bool Item::TakeOne() {
  if (_noOfItems <= 0) return false;
  SetNoOfItems(_noOfItems - 1);
  return true;
}

void ItemsDatabase::Describe(Schema<ItemsDatabase>& schema) {
  schema.Field("items", &ItemsDatabase::items).Required();
}

}  // namespace paws::clinic
