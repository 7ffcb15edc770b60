#pragma once

#include <vector>

#include "platform/content/resources.h"

namespace paws::merge {
class ElementConfig;
struct ElementsStockData;
}  // namespace paws::merge

namespace paws::shell {

/// The reward elements that wait for a place on the board, oldest first. The puzzle's reward stock
/// is what really holds them: this mirrors it, and keeps what is won while the puzzle is closed,
/// in the key-value store, so that it outlasts a quit.
class RewardList final : public Asset {
 public:
  /// Their ids, separated by spaces.
  static constexpr const char* kWonKey = "RewardsWon";

  /// Adds an element won outside the puzzle. It joins the stock at the next `LoadData`.
  void Add(const merge::ElementConfig& element);

  /// Hands the won elements to the stock, in one step with the store that kept them, then mirrors
  /// the stock. Call it once the puzzle has loaded, and again after the stock changes.
  void LoadData();

  const std::vector<const merge::ElementConfig*>& ElementsReward() const { return _elementsReward; }

 private:
  void SetRewardList(const merge::ElementsStockData& data);

  std::vector<const merge::ElementConfig*> _elementsReward;
};

}  // namespace paws::shell
