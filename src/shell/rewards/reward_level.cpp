/*
 * Offers the waiting reward elements on a button and places one on the board per press.
 * `FollowStock` brings the list, the stock button and the count into line with the stock, and the
 * other methods call it before they decide anything. `UpdateView` chooses whether the button
 * appears, `AddRewardItem` moves one element from stock to board, and `ShowRecentReward` draws the
 * next one or closes the button after the last. The current level decides which tutorial prompts
 * come with this.
 */
#include "shell/rewards/reward_level.h"

#include "framework/di/di_container.h"
#include "framework/messages/message_bus.h"
#include "merge/board/panels/elements_stock_component.h"
#include "merge/model/configs/element_config.h"
#include "merge/model/field/game_field_service.h"
#include "merge/model/messages.h"
#include "merge/model/player/elements_stock_service.h"
#include "platform/animation/tween.h"
#include "platform/content/schema.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "shell/audio/audio_manager.h"
#include "shell/puzzle/game_manager.h"
#include "shell/puzzle/puzzle_tutorial.h"
#include "shell/puzzle_progress.h"
#include "shell/rewards/reward_list.h"

namespace paws::shell {
namespace {

// The levels in which a prompt explains the rewards, the order cards and merging generators.
constexpr int kRewardLessonLevel = 1;
// Levels count from 0 here, as in `PuzzleProgress::Level`, so 2 is the third level played.
constexpr int kMergeLessonLevel = 2;
constexpr float kInfoPromptSeconds = 1;

}  // namespace

void Reward_Level::Describe(Schema<Reward_Level>& schema) {
  schema.Field("elementhStock", &Reward_Level::_elementhStock).Required();
  schema.Field("reward", &Reward_Level::_reward).Required();
  schema.Field("rewardImage", &Reward_Level::_rewardImage).Required();
  schema.Field("rewardText", &Reward_Level::_rewardText).Required();
  schema.Field("rewardList", &Reward_Level::_rewardList).Required();
  schema.Field("tutorial", &Reward_Level::_tutorial).Required();
  schema.Field("levelRewardMoneyAmount", &Reward_Level::_levelRewardMoneyAmount)
      .Required()
      .AtLeast(0);
  schema.Check(
      [](const Reward_Level& reward) {
        // `Level` is clamped to 0 to 20, so 21 amounts let `LevelRewardMoneyAmount` answer for
        // each level without its `at` throwing.
        return reward._levelRewardMoneyAmount.size() >= PuzzleProgress::kLevelCount;
      },
      "levelRewardMoneyAmount needs an amount for every level");
  schema.Operation("AddRewardItem", &Reward_Level::AddRewardItem);
}

void Reward_Level::OnCreated() {
  DiContainer::Get<IMessageBus>()->AddListener<merge::UpdateStockMessage>(this, [this] {
    // Changes that arrive while the button is hidden are passed over; `UpdateView` reads the stock
    // afresh before it shows the button.
    if (_reward->ActiveSelf()) FollowStock();
  });
}

void Reward_Level::UpdateView() {
  FollowStock();
  // In the first level rewards may wait in the stock, but the button stays hidden.
  const bool isOffered = !_rewardList->ElementsReward().empty() && PuzzleProgress::Level() != 0;
  _reward->SetActive(isOffered);
  if (!isOffered) return;
  if (PuzzleProgress::Level() == kRewardLessonLevel) _tutorial->rewardTutorial->SetActive(true);
  ShowRecentReward();
}

void Reward_Level::AddRewardItem() {
  FollowStock();
  // A reference to the list's own vector, which the later `FollowStock` refills. That is why the
  // last test in this method sees what is left after the placement.
  const auto& rewards = _rewardList->ElementsReward();
  if (rewards.empty()) return _reward->SetActive(false);
  // Looked up before anything is taken, so a full board leaves the reward in the stock for another
  // press.
  const auto cell = DiContainer::Get<merge::IGameFieldService>()->GetFreeCell();
  if (!cell) return GameManager::Instance()->FieldFullCall();

  _elementhStock->AddElementMine(rewards.front(), *cell);
  DiContainer::Get<merge::IElementsStockService>()->Remove();
  // Has to follow the removal; otherwise the element just placed would be drawn as the next
  // reward.
  FollowStock();
  AudioManager::Instance().Reward();
  ShowRecentReward();
  if (rewards.empty() && PuzzleProgress::Level() == kMergeLessonLevel)
    GameManager::Instance()->ShowMergeTutorial();
}

// The stock holds the rewards; the list and both buttons only show it, so none is placed twice.
void Reward_Level::FollowStock() {
  // Comes first because it may move newly won elements into the stock, which the next two lines
  // then show.
  _rewardList->LoadData();
  _elementhStock->SetupElement(DiContainer::Get<merge::IElementsStockService>()->GetNext());
  _rewardText->SetNumber(std::ssize(_rewardList->ElementsReward()));
}

void Reward_Level::ShowRecentReward() {
  if (const auto& rewards = _rewardList->ElementsReward(); !rewards.empty()) {
    _rewardImage->SetSprite(rewards.front()->CommonSettings().icon);
    return;
  }
  _reward->SetActive(false);
  _tutorial->rewardTutorial->SetActive(false);
  // Reached once the last reward is placed, so in that level the prompt about the order cards
  // follows a second after the reward lesson closes.
  if (PuzzleProgress::Level() == kRewardLessonLevel)
    Tween::After(this, kInfoPromptSeconds, &Reward_Level::InfoItems);
}

void Reward_Level::InfoItems() { _tutorial->infoItems->SetActive(true); }

}  // namespace paws::shell
