#include "clinic/progression/pages/ui_controller.h"

#include "clinic/progression/pages/ui_game.h"
#include "clinic/progression/panels/rate_us.h"
#include "clinic/world/items/item.h"
#include "clinic/world/running_clinic.h"
#include "platform/render/screen.h"
#include "platform/storage/prefs.h"
#include "platform/ui/canvas.h"
#include "platform/ui/inspection.h"

namespace paws::clinic {
namespace {

TEST(ClinicPages, TapToPlayShowsTheGameAndLaterInvitesANewPlayerToThePuzzle) {
  test::Installation game;
  Driver player(game.options);
  Prefs::SetInt("MMTutorial", 1);
  player.TapWhenReady("Play");
  player.Until("Tap to play");
  EXPECT_FALSE(Inspection::IsVisible(Named("GameCanvas/Currency Panel")));

  player.Tap("Tap to play");
  EXPECT_TRUE(Inspection::IsVisible(Named("GameCanvas/Currency Panel")));
  EXPECT_TRUE(Inspection::IsVisible(Named("GameCanvas/Knob")));
  player.Wait(4.8);
  EXPECT_FALSE(Named("FirstOrderPanel").ActiveSelf());
  player.Wait(0.4);
  EXPECT_TRUE(Named("FirstOrderPanel").ActiveSelf());
}

TEST_F(ClinicTest, TheClinicAppearsThroughTheIrisAfterTheLoadingScreen) {
  SkipTutorials();
  player.Until("Play");
  player.Wait(2);
  player.Tap("Play");
  player.Until("Tap to play");
  player.Wait(1);
  EXPECT_TRUE(Inspection::IsVisible(Named("FadeImage")));
  EXPECT_GT(Named("FadeMask").GetRect().Size().x, 0);
  player.Wait(1);
  EXPECT_FALSE(Named("FadeImage").ActiveSelf());
}

TEST_F(RunningClinic, TheBinOffersToDropOnlyToAPlayerWhoCarriesSomething) {
  StandAt(Named("Room1/Bin/Front"));
  EXPECT_FALSE(Named("DropButton").ActiveSelf());
  StandAside();
  Vet().AddItem(ItemType::Pill);
  StandAt(Named("Room1/Bin/Front"));
  player.TapWhenReady("Drop", 1);
  EXPECT_FALSE(Vet().IsCarrying());
}

TEST_F(RunningClinic, TheRateUsPageLowersTheHudWhileItIsOpen) {
  UIController::ShowPage<UIRateUs>();
  EXPECT_EQ(UIController::CurrentPage(), typeid(UIRateUs));
  EXPECT_EQ(UIController::HUDCanvas()->SortingOrder(), 800);
  UIController::HidePage<UIRateUs>();
  EXPECT_EQ(UIController::CurrentPage(), typeid(UIGame));
  EXPECT_EQ(UIController::HUDCanvas()->SortingOrder(), 1000);
  EXPECT_THROW(UIController::ShowPage<UIGameOver>(), std::out_of_range);
}

TEST(ClinicPages, ATabletIsLargeAndSquat) {
  const std::tuple<glm::ivec2, float, bool> cases[] = {
      {{1536, 2048}, 256, true}, {{1080, 2400}, 400, false}, {{780, 1040}, 200, false}};
  for (const auto& [pixels, dpi, isTablet] : cases) {
    Screen::SetWindowSize(pixels);
    Screen::SetDpi(dpi);
    EXPECT_EQ(UIController::GetTabletStage(), isTablet) << pixels.x;
  }
}

}  // namespace
}  // namespace paws::clinic
