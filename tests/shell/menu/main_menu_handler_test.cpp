/*
 * Walks through the main menu and the ways out of it: panels, the clinic, the puzzle and back. The
 * clinic stays loaded beneath the menu and is hidden through its canvas groups, whereas the puzzle
 * is a scene that comes and goes, so the tests look at alpha and input for the one and at the
 * loaded scenes for the other. SitThroughTheBar is the common step between a tap and its result.
 */
#include "shell/menu/main_menu_handler.h"

#include "clinic/progression/tutorial/tutorial_controller.h"
#include "platform/ui/canvas.h"
#include "shell/prefs_handler.h"
#include "shell/puzzle_progress.h"
#include "shell/scenes/scene_state_manager.h"
#include "shell/shell_test.h"

namespace paws::shell {
namespace {

class MainMenuTest : public ShellTest {
 protected:
  static const CanvasGroup& Group(const char* name) { return Named(name).Require<CanvasGroup>(); }

  /// The bar is up, and goes away after its three seconds.
  void SitThroughTheBar() {
    player->Until("LoadingScreen", 0.5);
    // The bar is nearly full here, at 2.8 of its 3 seconds or a little more, hence a label in the
    // nineties. The next wait takes it past the end.
    player->Wait(2.8);
    EXPECT_THAT(TextAt("Menu/LoadingScreen/Label"), testing::MatchesRegex("9[0-9]%"));
    player->Wait(0.3);
    EXPECT_FALSE(Named("Menu/LoadingScreen").ActiveSelf());
  }

  // Searches backwards and skips clicks and other sounds. Some music must have played already, as
  // the result is used without a check.
  std::string LastMusic() const {
    return *std::find_if(played.rbegin(), played.rend(),
                         [](const std::string& path) { return path.ends_with("Music"); });
  }
};

TEST_F(MainMenuTest, PlayAppearsOnceTheGiftIsOpenedAndStaysAfterARestart) {
  game.Run([](Driver& run) {
    run.Until("Welcome");
    EXPECT_FALSE(IsShown("PlayButton"));
    for (const char* target : {"Welcome", "Claim", "DailyPanel/Close"}) run.TapWhenReady(target);
    run.Until("Play", 1);
    // Marks the puzzle's tutorial as done for the next run, which shares the stored values.
    Prefs::SetInt(PuzzleProgress::kTutorialKey, 1);
  });
  game.Run([](Driver& run) {
    run.Until("Play");
    EXPECT_FALSE(IsShown("Welcome"));
    EXPECT_EQ(TextAt("CoinBalance/Amount"), "50");
    run.TapWhenReady("DailyButton");
    run.Wait(1);
    EXPECT_FALSE(IsShown("Claim"));
  });
}

TEST_F(MainMenuTest, EveryPanelOpensAndCloses) {
  OpenMenu();
  const std::pair<const char*, std::string> panels[] = {
      {"DailyButton", "DailyPanel"},       {"SpinButton", "SpinPanel"},
      {"StoreButton", "StorePanel"},       {"CoinBalance", "StorePanel"},
      {"AlbumButton", "RewardListPanel"},  {"ExitButton", "ExitPanel"},
      {"SettingsButton", "SettingsPanel"}, {"AwardsButton", "AchievementsPanel"}};
  // The store is listed twice because the coin balance opens it too. The MenuPanel prefix keeps
  // the tap to the menu's own button.
  for (const auto& [button, panel] : panels) {
    Tap(("MenuPanel/" + std::string(button)).c_str());
    Tap((panel + "/Close").c_str());
    player->Until("PlayButton", 1);
  }
  Tap("ExitButton");
  Tap("Quit");
  player->Wait(0.1);
  EXPECT_TRUE(player->HasQuit());
}

TEST_F(MainMenuTest, PlayRevealsTheClinicAndTheMenuComesBackOverIt) {
  OpenMenu();
  EXPECT_FALSE(Group("HudCanvas").Interactable());
  Tap("PlayButton");
  SitThroughTheBar();
  EXPECT_EQ(Group("HudCanvas").Alpha(), 1);
  // The game canvas takes input but is still invisible after the first Play; only the second one
  // finds it shown.
  EXPECT_EQ(Group("GameCanvas").Alpha(), 0);
  EXPECT_TRUE(Group("GameCanvas").Interactable());

  MainMenuHandler::Instance()->MainMenu();
  EXPECT_FALSE(Group("GameCanvas").BlocksRaycasts());
  Tap("PlayButton");
  SitThroughTheBar();
  EXPECT_EQ(Group("GameCanvas").Alpha(), 1);
}

TEST_F(MainMenuTest, ThePuzzleLoadsAfterTheBarAndLeavingItLandsInTheClinic) {
  // An empty scene takes the place of the real puzzle, so this test sees only the loading, the
  // music and the canvases.
  Resources::Provide("Scenes/Game 5", R"({"objects": []})");
  OpenMenu();
  Prefs::SetInt(PuzzleProgress::kTutorialKey, 1);
  MainMenuHandler::Instance()->AddCoin(30);
  Tap("MenuPanel/PuzzleButton");
  SitThroughTheBar();
  EXPECT_NE(Scenes::Find(SceneStateManager::kPuzzleScene), nullptr);
  EXPECT_FALSE(IsShown("MenuPanel") || IsShown("HudCanvas") || IsShown("GameCanvas"));
  EXPECT_EQ(LastMusic(), "Sounds/PuzzleMusic");

  PrefsHandler::AddCoins(-30);  // as the puzzle takes them over
  SceneStateManager::Instance().LoadMainMenuScene();
  SitThroughTheBar();
  EXPECT_EQ(Scenes::Find(SceneStateManager::kPuzzleScene), nullptr);
  EXPECT_TRUE(!IsShown("MenuPanel") && IsShown("HudCanvas") && IsShown("GameCanvas"));
  EXPECT_EQ(LastMusic(), "Sounds/ClinicMusic");

  MainMenuHandler::Instance()->MainMenu();
  // The 30 coins paid in above and the 30 taken out again leave 0, which the menu must read afresh
  // when it returns.
  EXPECT_EQ(TextAt("CoinBalance/Amount"), "0");
}

TEST_F(MainMenuTest, ATablesGiftIsPaidWithTheTableAndOnceThoughThePuzzleCutsItsNewsShort) {
  OpenMenu();
  Tap("Puzzle");
  player->Wait(2);
  clinic::TutorialController::ShowRewardPanelSoon();  // as a table opens
  // The energy is paid at once, before any panel has shown it. Once the player is home the 5 have
  // left this balance, and the panel's end must not pay them again.
  EXPECT_EQ(PrefsHandler::AddEnergy(), 5);

  Tap("Home");
  player->Until("TapToPlay");
  player->Wait(4);
  EXPECT_EQ(PrefsHandler::AddEnergy(), 0);
}

}  // namespace
}  // namespace paws::shell
