/*
 * Covers the clinic's smaller panels: pause and settings, saving on request, outside links, the
 * welcome gift, the rating request and the item list. The tests that concern what is kept use one
 * installation for several runs, sometimes killing a run to show that a change was written at
 * once. Failing writes are produced through Files::SetFault, which stays in force until it is
 * given an empty function. Links are caught by a listener.
 */
#include "clinic/progression/items/item_list.h"
#include "clinic/progression/pages/ui_controller.h"
#include "clinic/progression/pages/ui_game.h"
#include "clinic/progression/panel_play.h"
#include "clinic/progression/panels/rate_us.h"
#include "clinic/world/tables/table_zone_behaviour.h"
#include "platform/audio/audio_source.h"
#include "platform/core/time.h"
#include "platform/services/device.h"
#include "platform/storage/files.h"
#include "platform/ui/button.h"
#include "platform/ui/joystick.h"
#include "support/lookup.h"
#include "support/temporary_data_directory.h"

namespace paws::clinic {
namespace {

using namespace panel_play;
using testing::ElementsAre;

constexpr int kHour = 3600;

std::vector<std::string>& WatchLinks() {
  // The listener keeps adding to this list after the function has returned, so the list has to be
  // static.
  static std::vector<std::string> opened;
  Device::OnUrlOpened().Add([](const std::string& url) { opened.push_back(url); });
  return opened;
}

TEST(ClinicPanels, PauseFreezesTheClinicAndItsSettingsAreKept) {
  test::Installation game;
  game.Run([](Driver& player) {
    const auto effectsVolume = [] { return test::Named<AudioSource>("SoundSource").Volume(); };
    EnterClinic(player);
    Open(player, "PauseButton");
    const double pausedAt = Time::Now();
    Open(player, "PausePanel/SettingsButton");
    EXPECT_GT(effectsVolume(), 0);
    player.Tap("SoundSwitch");
    player.Tap("NextLanguage");
    EXPECT_EQ(effectsVolume(), 0);
    // A limit of 0 leaves no time to wait, so the label must have changed with the tap itself.
    player.Until("NONE", 0);
    player.Tap("PreviousLanguage");
    player.Until("ENGLISH", 0);
    player.Tap("SettingsDone");
    // All the taps since the pause took frames, yet game time has not moved.
    EXPECT_NEAR(Time::Now(), pausedAt, 0.001);
    player.TapWhenReady("Resume");
    EXPECT_EQ(Time::Scale(), 1);
  });
  // The second run opens the settings from the menu instead of the pause panel. Sound was switched
  // off and music was never touched, so the one must be off and the other on.
  game.Run([](Driver& player) {
    Open(player, "MenuPanel/SettingsButton");
    EXPECT_TRUE(IsShown("SoundSwitch/Off"));
    EXPECT_TRUE(IsShown("MusicSwitch/On"));
  });
}

TEST_F(RunningClinic, SavingOnRequestSaysWhetherItWorked) {
  Open(player, "PauseButton");
  // Every step of writing the save file fails, while files with other names are still written.
  Files::SetFault([](WriteStep, const std::filesystem::path& path) {
    return path.filename() == SaveController::kSaveFileName;
  });
  player.Tap("SaveButton");
  player.Until("The game could not be saved", 1);
  Files::SetFault({});
  player.Tap("SaveButton");
  player.Until("Saved!", 1);
}

TEST(ClinicPanels, OnlyALinkWithAnAddressHasAButton) {
  const auto& opened = WatchLinks();
  const SceneObject& panel = test::Build(R"({
      "UIManager": {"setting": ".", "moregame": {"url": "", "button": "More"},
                    "privacypolicy": {"url": "https://example.org/privacy", "button": "Privacy"}},
      "children": [{"name": "More"}, {"name": "Privacy", "Button": {"onClick": "UIManager.PrivacyBtn"}}]})");
  EXPECT_FALSE(panel.Find("More")->ActiveSelf());
  // Only Privacy is built with a Button component, so it is the one found here.
  panel.GetInChildren<Button>()->Click();
  EXPECT_THAT(opened, ElementsAre("https://example.org/privacy"));
}

TEST(ClinicPanels, TheWelcomeGiftIsGivenOnceWithinADayOfTheFirstLaunch) {
  test::Installation game;
  game.Run([](Driver& player) {
    EnterClinic(player);
    // The offer is still there at 23 hours and gone once the 24 are full.
    Clock::Shift(23 * kHour);
    player.Until("OfferButton", 1);
    Clock::Shift(kHour);
    player.Step();
    EXPECT_FALSE(IsShown("OfferButton"));
    // A date that cannot be read counts as no date: the next run makes the offer again.
    Prefs::SetString("lastClaimTime", "soon");
  });
  // The run is killed right after the gift is taken. Money and a missing offer in the third run
  // show that both were stored by then.
  game.RunAndKill([](Driver& player) {
    EnterClinic(player);
    Open(player, "OfferButton");
    player.Tap("TakeGift");
  });
  game.Run([](Driver& player) {
    EnterClinic(player);
    EXPECT_GT(Money(), 0);
    EXPECT_FALSE(IsShown("OfferButton"));
  });
}

TEST(ClinicPanels, TheSecondRowAsksForARatingAndEveryAnswerGivesTheControlsBack) {
  // The list of opened links is never emptied between answers, so "Rate us", the only one that
  // opens a link, has to come last.
  for (const std::string_view answer : {"RateUs/Close", "Maybe later", "Rate us"}) {
    test::Installation game;
    game.Run([answer](Driver& player) {
      const auto& opened = WatchLinks();
      EnterClinic(player);
      Room(0).TableZones().at(1)->OnPurchaseCompleted();
      Open(player, std::string(answer));
      EXPECT_TRUE(Target("PuzzleButton").IsReady());
      EXPECT_TRUE(UIController::GamePage().GetJoystick().IsVisible());
      EXPECT_TRUE(player.TryPushStick({1, 0}));

      const bool rated = answer == "Rate us";
      EXPECT_EQ(RateUsController::IsRated(), rated);
      const auto storePage = fmt::format("market://details?id={}", Device::Identifier());
      EXPECT_EQ(opened, std::vector(rated ? 1 : 0, storePage));

      const UIPage& page = UIController::GetPage<UIRateUs>();
      // Another row in the same room does not ask again. The second row of the next room does,
      // unless the player has rated.
      Room(0).TableZones().at(2)->OnPurchaseCompleted();
      EXPECT_FALSE(page.IsPageDisplayed());
      Room(1).OnPurchaseCompleted();
      player.Wait(2);
      Room(1).TableZones().at(1)->OnPurchaseCompleted();
      EXPECT_EQ(page.IsPageDisplayed(), !rated);
    });
  }
}

TEST(ItemList, IsWrittenWholeAndKeptWhenDamaged) {
  const test::TemporaryDataDirectory data;
  const test::LogCapture log;
  auto& list =
      test::Build(R"({"ItemDataManager": {}, "ItemListManager": {"itemDataManager": "."}})")
          .Require<ItemListManager>();
  test::RunFrames();
  const ItemData bone{"Bone", 7, "Chewy"};
  list.AddItem(bone);
  EXPECT_EQ(Files::Read(data / "items.json"),
            R"({"items":[{"itemName":"Bone","itemID":7,"itemDescription":"Chewy"}]})");

  // Only the step that writes the content fails. The list loaded afterwards holds the bone alone,
  // so the old file has survived whole.
  Files::SetFault([](WriteStep step, const auto&) { return step == WriteStep::Write; });
  EXPECT_THROW(list.AddItem({"Ball", 8, ""}), StorageError);
  Files::SetFault({});
  list.LoadItems();
  EXPECT_THAT(list.Items(), ElementsAre(bone));
  EXPECT_EQ(log.Count(LogLevel::Info, "Item ID: 7"), 1);

  // The text breaks off in the middle of the array. Loading it empties the list, logs one error
  // and keeps the broken text under a second name.
  Files::Write(data / "items.json", R"({"items":[)");
  list.LoadItems();
  EXPECT_TRUE(list.Items().empty());
  EXPECT_EQ(log.Count(LogLevel::Error, "items.json"), 1);
  EXPECT_EQ(Files::Read(data / "items.json.damaged"), R"({"items":[)");
}

}  // namespace
}  // namespace paws::clinic
