/*
 * Wins elements in the menu, then enters the puzzle and returns, comparing the reward list with
 * the stock after each load. Both must grow together, and a visit with nothing newly won must
 * leave them unchanged.
 */
#include "shell/rewards/reward_list.h"

#include "merge/model/configs/element_config.h"
#include "merge/model/player/elements_stock_service.h"
#include "shell/menu/main_menu_handler.h"
#include "shell/puzzle_progress.h"
#include "shell/scenes/scene_state_manager.h"
#include "shell/shell_test.h"

namespace paws::shell {
namespace {

using ::testing::ElementsAre;

using RewardListTest = ShellTest;

TEST_F(RewardListTest, WhatIsWonInTheMenuJoinsTheStockOnceAtTheNextLoad) {
  OpenMenu();
  Prefs::SetInt(PuzzleProgress::kTutorialKey, 1);
  const auto visitPuzzle = [this] {
    MainMenuHandler::Instance()->LoadPuzzleScene();
    player->Wait(5);
    std::vector<std::string> names;
    for (const auto* element : Resources::Load<RewardList>("Configs/RewardList").ElementsReward()) {
      names.push_back(element->AssetName());
    }
    const auto stock = DiContainer::Get<merge::IElementsStockService>()->GetData();
    // The list keeps elements already delivered, so equal sizes show that a later load doesn't add
    // them to the stock again.
    EXPECT_EQ(stock.elements.value().size(), names.size());
    SceneStateManager::Instance().LoadMainMenuScene();
    player->Wait(4);
    return names;
  };
  MainMenuHandler::Instance()->AddReward(1);
  EXPECT_THAT(visitPuzzle(), ElementsAre("BrightStar"));
  MainMenuHandler::Instance()->AddReward(0);
  EXPECT_THAT(visitPuzzle(), ElementsAre("BrightStar", "Present"));
  // Nothing was won since the last visit: a second delivery would make the stock larger than these
  // two names.
  EXPECT_THAT(visitPuzzle(), ElementsAre("BrightStar", "Present"));
}

}  // namespace
}  // namespace paws::shell
