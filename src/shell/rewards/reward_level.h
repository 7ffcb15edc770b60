#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace paws {
class Image;
class Text;
}  // namespace paws

namespace paws::merge {
class ElementsStockComponent;
}

namespace paws::shell {

class RewardList;
struct TutorialEverything;

/// The reward button, which lies over the stock button while a level's rewards are waiting and puts
/// them on the board one by one.
class Reward_Level final : public Component {
 public:
  static void Describe(Schema<Reward_Level>& schema);

  /// The money that completing that level pays into the clinic.
  int LevelRewardMoneyAmount(int level) const { return _levelRewardMoneyAmount.at(level); }

  void AddRewardItem();
  /// Call it once the puzzle and the reward list are loaded.
  void UpdateView();

 private:
  void OnCreated() override;
  void FollowStock();
  void ShowRecentReward();
  void InfoItems();

  Ref<merge::ElementsStockComponent> _elementhStock;
  Ref<SceneObject> _reward;
  Ref<Image> _rewardImage;
  Ref<Text> _rewardText;
  RewardList* _rewardList = nullptr;
  Ref<TutorialEverything> _tutorial;
  std::vector<int> _levelRewardMoneyAmount;
};

}  // namespace paws::shell
