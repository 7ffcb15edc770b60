/*
 * Checks which pages and canvases of the clinic are shown and when, from the menu's Play button to
 * the pages that open over the game. Some tests start from a fresh installation and tap through
 * the menu, others begin in a clinic that is already running. The last two set the screen's size
 * and density by hand, to see how a tablet is told from a phone and how the canvases are scaled
 * for each.
 */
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
  EXPECT_TRUE(Inspection::IsVisible(Named("GameCanvas/Joystick")));
  // The invitation is due five seconds after the tap: at 4.8 it is still hidden, at 5.2 it is
  // there.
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
  // One second in, the fade image is still up while its mask already has a width, so the iris is
  // partly open. A second later the image is switched off.
  EXPECT_TRUE(Inspection::IsVisible(Named("FadeImage")));
  EXPECT_GT(Named("FadeMask").GetRect().Size().x, 0);
  player.Wait(1);
  EXPECT_FALSE(Named("FadeImage").ActiveSelf());
}

TEST_F(RunningClinic, TheBinOffersToDropOnlyToAPlayerWhoCarriesSomething) {
  StandAt(Named("Room1/Bin/Front"));
  EXPECT_FALSE(Named("DropButton").ActiveSelf());
  // Stepping away makes the next StandAt a new arrival at the bin, this time with something in
  // hand.
  StandAside();
  Vet().AddItem(ItemType::Pill);
  StandAt(Named("Room1/Bin/Front"));
  player.TapWhenReady("Drop", 1);
  EXPECT_FALSE(Vet().IsCarrying());
}

TEST_F(RunningClinic, TheRateUsPageLowersTheHudWhileItIsOpen) {
  UIController::ShowPage<UIRateUs>();
  EXPECT_EQ(UIController::CurrentPage(), typeid(UIRateUs));
  // The HUD drops from 1000 to 800 while the page is open and has to return to 1000 when it is
  // hidden.
  EXPECT_EQ(UIController::HUDCanvas()->SortingOrder(), 800);
  UIController::HidePage<UIRateUs>();
  EXPECT_EQ(UIController::CurrentPage(), typeid(UIGame));
  EXPECT_EQ(UIController::HUDCanvas()->SortingOrder(), 1000);
  // Asking for a page that is not among the clinic's throws instead of doing nothing.
  EXPECT_THROW(UIController::ShowPage<UIGameOver>(), std::out_of_range);
}

TEST(ClinicPages, ATabletIsLargerThanSixAndAHalfInchesAndSquatterThanThreeToTwo) {
  // The inches are measured along the diagonal: 780x1040 pixels have a diagonal of 1300, so 6.5
  // inches make 200 dpi.
  const auto dpiFor = [](glm::ivec2 pixels, float inches) {
    return glm::length(Vec2(pixels)) / inches;
  };
  // Both limits are exclusive. 780x1040 fails at exactly 6.5 inches and passes at 6.51, and
  // 960x1440 is exactly three to two and fails even at 9 inches. Turning the screen on its side
  // changes nothing.
  const std::tuple<glm::ivec2, float, bool> cases[] = {
      {{1536, 2048}, 10, true},   {{2048, 1536}, 10, true},   {{1080, 2400}, 6.6F, false},
      {{780, 1040}, 6.5F, false}, {{780, 1040}, 6.51F, true}, {{960, 1440}, 9, false}};
  for (const auto& [pixels, inches, isTablet] : cases) {
    Screen::SetWindowSize(pixels);
    Screen::SetDpi(dpiFor(pixels, inches));
    EXPECT_EQ(UIController::GetTabletStage(), isTablet) << pixels.x << "x" << pixels.y;
  }
}

TEST(ClinicPages, OnATabletTheClinicsCanvasesMatchTheHeightAndOnAPhoneTheWidth) {
  for (const float dpi : {96.0F, 320.0F}) {  // 13 inches across, or 4
    test::Installation game;
    game.options.size = {768, 1024};
    Screen::SetDpi(dpi);
    game.Run([dpi](Driver& player) {
      EnterClinic(player);
      const bool isTablet = dpi < 100;
      EXPECT_EQ(UIController::IsTablet(), isTablet);
      for (const char* canvas : {"HudCanvas", "GameCanvas"}) {
        const Vec2 size = Named(canvas).GetRect().Size();
        // The window is three to four, so matching the height of 1920 gives a canvas of 1440x1920,
        // and matching the width of 1080 gives 1080x1440. One side is enough to tell them apart.
        if (isTablet) {
          EXPECT_FLOAT_EQ(size.y, 1920) << canvas;
        } else {
          EXPECT_FLOAT_EQ(size.x, 1080) << canvas;
        }
      }
    });
  }
  // The density is set on Screen and not through the installation's options, so it is put back for
  // the tests that follow.
  Screen::SetDpi(96);
}

}  // namespace
}  // namespace paws::clinic
