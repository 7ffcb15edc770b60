/*
 * Reads the designed levels from content and rejects what the orders could not be dealt from.
 * Cards and pools have their own `Read` because their content form differs from their struct,
 * while the other types list their fields in a schema.
 */
#include "shell/orders/order_levels.h"

#include "merge/model/configs/element_config.h"
#include "platform/content/schema.h"
#include "shell/orders/customer.h"
#include "shell/puzzle_progress.h"

namespace paws::shell {

void Read(const Content& content, CustomerRequirements& requirements) {
  // A string is a portrait and leaves `totalOrders` at 0, so the range check below applies to the
  // numeric form alone.
  if (content.IsString()) return Read(content, requirements.customerIconSprite);
  Read(content, requirements.totalOrders);
  if (requirements.totalOrders < 1 || requirements.totalOrders > Customer::kMostOrders) {
    content.Expected("from 1 to " + std::to_string(Customer::kMostOrders) + " kinds");
  }
}

void CustomerLevel::Describe(Schema<CustomerLevel>& schema) {
  schema.Field("levelsCustomer", &CustomerLevel::levelsCustomer).Required();
  schema.Field("rewardLevel", &CustomerLevel::rewardLevel).Required().AtLeast(2);
}

void LevelCustomerHandler::Describe(Schema<LevelCustomerHandler>& schema) {
  // Levels are looked up by number, from 0 to `kLevelCount` - 1, so a shorter list would be read
  // past its end.
  schema.Field("levels", &LevelCustomerHandler::levels)
      .Required()
      .AtLeast(PuzzleProgress::kLevelCount);
}

void CustomerPropertiesManager::Describe(Schema<CustomerPropertiesManager>& schema) {
  schema.Field("allCustomers", &CustomerPropertiesManager::allCustomers).Required();
}

void Read(const Content& content, LevelOrders& orders) {
  Read(content, orders.recipesOfLevels);
  if (orders.recipesOfLevels.empty()) content.Expected("at least one element");
}

void AllRecipesData::Describe(Schema<AllRecipesData>& schema) {
  schema.Field("allLevelOrder", &AllRecipesData::allLevelOrder)
      .Required()
      .AtLeast(PuzzleProgress::kLevelCount);
}

}  // namespace paws::shell
