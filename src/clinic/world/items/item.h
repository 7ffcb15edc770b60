#pragma once

#include <vector>

#include "platform/content/resources.h"
#include "platform/core/enum_names.h"
#include "platform/render/sprite.h"
#include "platform/scene/object_pool.h"

namespace paws::clinic {

/// Each name is also the key under which that kind's stock is stored.
enum class ItemType { None = -1, Soap, Injection, Pill, Mixtrue };
PAWS_ENUM_NAMES(ItemType, None, Soap, Injection, Pill, Mixtrue)

/// A kind of treatment, and the clinic's stock of it.
class Item final : public Asset {
 public:
  static constexpr int kDefaultStock = 50;
  static void Describe(Schema<Item>& schema);

  ItemType Type() const { return _itemType; }
  const Sprite& Icon() const { return _icon; }
  /// What one adds to the height of a carried stack.
  float ModelHeight() const { return _modelHeight; }
  /// Copies of the carried model.
  ObjectPool& Pool() { return _pool; }

  int NoOfItems() const { return _noOfItems; }
  /// The key under which the key-value store holds the stock.
  std::string_view StockKey() const { return EnumName(_itemType); }
  /// The stock as the key-value store has it.
  int StoredStock() const;
  void LoadStock();
  /// Stores the new stock, which is never below 0.
  void SetNoOfItems(int amount);
  /// Takes one from the stock; false when there is none.
  bool TakeOne();

  /// Raised whenever the stock is loaded or set.
  Event<> onStockChanged;

 private:
  ItemType _itemType = ItemType::None;
  Sprite _icon;
  ObjectPool _pool;
  float _modelHeight = 0;
  int _noOfItems = 0;
};

struct ItemsDatabase final : Asset {
  static void Describe(Schema<ItemsDatabase>& schema);

  std::vector<Item*> items;
};

}  // namespace paws::clinic
