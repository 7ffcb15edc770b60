#pragma once

// The design of the order levels. Each list of levels is indexed by the level number.

#include <vector>

#include "platform/content/resources.h"
#include "platform/render/sprite.h"

namespace paws::merge {
class ElementConfig;
}

namespace paws::shell {

using ElementKinds = std::vector<const merge::ElementConfig*>;

/// One order card. In content: how many kinds it asks for, or its portrait.
struct CustomerRequirements {
  Sprite customerIconSprite;
  int totalOrders = 0;
};
void Read(const Content& content, CustomerRequirements& requirements);

struct CustomerLevel {
  static void Describe(Schema<CustomerLevel>& schema);

  /// In row order.
  std::vector<CustomerRequirements> levelsCustomer;
  /// Go to the stock when the level is complete; the first two are shown.
  ElementKinds rewardLevel;
};

struct LevelCustomerHandler final : Asset {
  static void Describe(Schema<LevelCustomerHandler>& schema);

  std::vector<CustomerLevel> levels;
};

/// The portraits, by place in the row.
struct CustomerPropertiesManager final : Asset {
  static void Describe(Schema<CustomerPropertiesManager>& schema);

  std::vector<CustomerRequirements> allCustomers;
};

/// The pool from which a level's orders are dealt. In content: a list of elements.
struct LevelOrders {
  ElementKinds recipesOfLevels;
};
void Read(const Content& content, LevelOrders& orders);

struct AllRecipesData final : Asset {
  static void Describe(Schema<AllRecipesData>& schema);

  std::vector<LevelOrders> allLevelOrder;
};

}  // namespace paws::shell
