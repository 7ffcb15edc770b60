#include "shell/ads/ads_controller.h"

#include "platform/core/time.h"
#include "shell/ads/ad_unit_controllers.h"
#include "shell/prefs_handler.h"
#include "shell/shell_test.h"

namespace paws::shell {
namespace {

using ::testing::ElementsAre;
using ::testing::StartsWith;

// Collects the links that the game opens. The listener captures this, so it is registered under
// this and removed in the destructor; otherwise a link opened later would write into a destroyed
// fixture.
class AdsTest : public ShellTest {
 protected:
  AdsTest() {
    Device::OnUrlOpened().Add(this, [this](const std::string& url) { links.push_back(url); });
  }
  ~AdsTest() override { Device::OnUrlOpened().RemoveAll(this); }

  std::vector<std::string> links;
};

// Closing the card early pays nothing, even after two seconds of it. Watching it to the end pays
// 50 coins, and only once AdDone is tapped.
TEST_F(AdsTest, ARewardedButtonPaysOnceAndOnlyWhenTheCardIsWatched) {
  OpenMenu();
  Tap("StoreButton");
  Tap("Watch");
  player->Until("AdCard/Close");
  player->Wait(2);
  Tap("AdCard/Close");
  EXPECT_EQ(PrefsHandler::AddGems(), 0);

  Tap("Coins");
  Tap("Watch");
  // A second press straight after the first. It must neither bring up another card nor double the
  // payment to 100.
  player->Tap("Watch");
  player->Until("AdDone");
  EXPECT_EQ(PrefsHandler::AddCoins(), 0);
  Tap("AdDone");
  player->Wait(10);
  EXPECT_FALSE(IsShown("AdCard"));
  EXPECT_EQ(PrefsHandler::AddGems(), 0);
  EXPECT_EQ(PrefsHandler::AddCoins(), 50);
  EXPECT_EQ(TextAt("CoinShelf/Amount"), "50");
}

TEST_F(AdsTest, ARewardedButtonComesBackToLifeAfterAnyFailure) {
  // On only while the menu opens, so the first loads fail and the button finds nothing to show
  // later.
  services.ads.failsToLoad = true;
  OpenMenu();
  services.ads.failsToLoad = false;
  Tap("StoreButton");
  Tap("Watch");
  player->Until("NoRewardNotice", 1);

  services.ads.failsToOpen = true;
  Tap("Watch");
  player->Wait(3.5);
  EXPECT_EQ(log.Count(LogLevel::Error, "Rewarded ad failed to open full screen content"), 1);
  services.ads.failsToOpen = false;
  Tap("Watch");
  player->Wait(0.5);
  // Nothing is paid before the card is done, and the two failures leave nothing behind: the one
  // watched card pays exactly 5.
  EXPECT_EQ(PrefsHandler::AddGems(), 0);

  Tap("Watch");
  Tap("AdDone");
  EXPECT_EQ(PrefsHandler::AddGems(), 5);
}

TEST_F(AdsTest, TheNamedRewardedRoutineShowsOnlyForItsOwnNetwork) {
  OpenMenu();
  AdsController& ads = AdsController::Instance();
  int payments = 0;
  ads.AddRewardEvent([&payments] { ++payments; });
  // Admob comes last on purpose. Its own check for a missing AdCard at 2.8 seconds would also
  // catch a card wrongly opened for the network before it.
  for (const char* network : {"Other", "Admob"}) {
    SCOPED_TRACE(network);
    ads.DelayAd(network);
    player->Wait(2.8);
    EXPECT_TRUE(IsShown("RewardedOverlay"));
    EXPECT_FALSE(IsShown("AdCard"));
    // Now 3.2 seconds in, so the overlay lasts between 2.8 and 3.2 seconds.
    player->Wait(0.4);
    EXPECT_FALSE(IsShown("RewardedOverlay"));
  }
  Tap("AdDone");
  EXPECT_EQ(payments, 1);
}

TEST_F(AdsTest, ARewardedInterstitialPaysLikeARewardedCard) {
  OpenMenu();
  SceneObject& unit = test::Build(R"({
      "RewardedInterstitialAdController": {"adUnitId": "a", "adUnitIdStatic": "b", "overlay": "Cover"},
      "children": [{"name": "Cover"}]})");
  auto& controller = unit.Require<RewardedInterstitialAdController>();
  int payments = 0;
  controller.SetOnUserEarnedRewardEvent({&controller, [&payments] { ++payments; }});
  controller.LoadAd();
  // Gives the load time to finish, as ShowAd needs a loaded advertisement.
  player->Wait(0.1);
  controller.ShowAd();
  Tap("AdDone");
  EXPECT_EQ(payments, 1);
}

TEST_F(AdsTest, PlayWaitsForTheCampaignInterstitialAndGoesOnWithoutOne) {
  OpenMenu({"Interstitial_Campaign"});
  for (const bool opens : {true, false}) {
    services.ads.failsToOpen = !opens;
    // The first round has left the menu for the loading screen, so the second has to put it back
    // before it can press Play.
    Named("MenuPanel").SetActive(true);
    Tap("PlayButton");
    player->Wait(1.8);
    EXPECT_FALSE(IsShown("LoadingScreen"));
    // Play goes on between 1.8 and 2.2 seconds after the tap, whether or not the interstitial
    // could open.
    player->Wait(0.4);
    EXPECT_TRUE(IsShown("LoadingScreen"));
    EXPECT_EQ(IsShown("AdCard"), opens);
    if (opens) Tap("AdDone");
    // Lets the loading screen run out, or the next round would find it still up at its first
    // check.
    player->Wait(3);
  }
}

TEST_F(AdsTest, TheCrossPromotionPanelPausesTheGameUntilItIsClosed) {
  OpenMenu({"CP_Interstitial"});
  Tap("PlayButton");
  Tap("Take a look");
  // Following the link does not close the panel: the game stays paused, and loading starts only
  // after Close.
  EXPECT_EQ(Time::Scale(), 0);
  EXPECT_THAT(links, ElementsAre(StartsWith("market://details?id=org.example.")));
  EXPECT_FALSE(IsShown("LoadingScreen"));
  Tap("PromotionPanel/Close");
  EXPECT_EQ(Time::Scale(), 1);
  player->Until("LoadingScreen", 1);
}

TEST_F(AdsTest, CrossPromotionWithoutTitlesGetsOutOfTheWay) {
  // With all three titles switched off there is nothing to promote. Play must then go straight on,
  // without a pause that no panel could end.
  services.remoteConfig.Publish(
      {{"CP_Garden", "false"}, {"CP_Bakery", "false"}, {"CP_Aquarium", "false"}});
  OpenMenu({"CP_Interstitial", "CP_Banner"});
  AdsController::Instance().ShowBannerCp();
  EXPECT_FALSE(IsShown("PromotionBanner"));
  Tap("PlayButton");
  player->Until("LoadingScreen", 1);
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(AdsTest, TheCrossPromotionBannerShowsItsTitlesInTurn) {
  services.remoteConfig.Publish({{"CP_Bakery", "false"}});
  OpenMenu({"CP_Banner"});
  AdsController::Instance().ShowBannerCp();
  for (int turn = 0; turn < 3; ++turn) {
    Tap("PromotionBanner");
    // Just past the three seconds a title stays up. With the bakery off, the three taps meet
    // garden, aquarium and garden again, so the turn also wraps round.
    player->Wait(3.1);
  }
  const std::string page = "market://details?id=org.example.";
  EXPECT_THAT(links, ElementsAre(page + "garden", page + "aquarium", page + "garden"));
}

TEST_F(AdsTest, BannersMakeWayForEachOtherAndForFullScreenAdvertisements) {
  OpenMenu({"Banner", "BannerNative", "CP_Native"});
  // In this order: the ordinary banner, the native one, the promotion. The menu shows the first
  // alone, the store the other two, and a full-screen card none until it is closed.
  const auto banners = [] {
    return std::vector{IsShown("AdBanner"), IsShown("NativeAdBanner"), IsShown("PromotionNative")};
  };
  EXPECT_THAT(banners(), ElementsAre(true, false, false));
  Tap("StoreButton");
  player->Wait(0.5);
  EXPECT_THAT(banners(), ElementsAre(false, true, true));
  Tap("Watch");
  player->Until("AdDone");
  EXPECT_THAT(banners(), ElementsAre(false, false, false));
  Tap("AdDone");
  EXPECT_THAT(banners(), ElementsAre(false, true, true));
  Tap("StorePanel/Close");
  EXPECT_THAT(banners(), ElementsAre(true, false, false));

  // The clinic's and the puzzle's buttons along the lower edge stay clear.
  Tap("Puzzle");
  player->Until("Home");
  EXPECT_THAT(banners(), ElementsAre(false, false, false));
  Tap("Home");
  Tap("TapToPlay");
  EXPECT_THAT(banners(), ElementsAre(false, false, false));
  Tap("Menu");
  EXPECT_THAT(banners(), ElementsAre(true, false, false));
}

TEST_F(AdsTest, ComingBackShowsAFreshAppOpenAdvertisementUnlessAnotherIsUp) {
  OpenMenu({"OpenApp"});
  const auto comeBack = [this] {
    Device::OnForegroundChanged().Raise(true);
    player->Wait(2.5);
    // A running total, so a return that shows nothing repeats the previous number.
    return log.Count(LogLevel::Info, "App open ad full screen content opened.");
  };
  // Four hours make the advertisement loaded at the start too old. The first return shows nothing,
  // the second shows a fresh one, and the third adds none because that one is still up.
  Clock::Shift(4 * 60 * 60);
  EXPECT_EQ(comeBack(), 0);
  EXPECT_EQ(comeBack(), 1);
  EXPECT_EQ(comeBack(), 1);
  Tap("AdDone");
  player->Wait(0.1);
  EXPECT_EQ(comeBack(), 2);
}

TEST_F(AdsTest, TheConnectionWarningPausesUntilTheNetworkCanStart) {
  services.ads.failsToInitialize = true;
  OpenMenu({"InternetWarning"});
  services.ads.failsToInitialize = false;
  // The service could start now, but the device is offline, so the first retry must leave the
  // warning and the pause in place.
  Device::Info().isInternetReachable = false;
  Tap("Try again");
  player->Until("No Internet Connection", 1);
  EXPECT_EQ(Time::Scale(), 0);

  Device::Info().isInternetReachable = true;
  Tap("Try again");
  player->Wait(0.5);
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_FALSE(IsShown("ConnectionWarning"));
  EXPECT_TRUE(AdsController::Instance().IsRewaredVideo());
}

TEST_F(AdsTest, TheVersionNoticeShowsOnlyForANewerVersion) {
  services.remoteConfig.Publish({{"VersionUpdate", "99.5"}});
  OpenMenu();
  Tap("Update");
  EXPECT_THAT(links, ElementsAre("market://details?id=" + std::string(Device::Identifier())));
  Tap("VersionNotice/Close");
  // An older version and one that is not a plain number must both leave the notice hidden.
  for (const char* version : {"0.9", "99 beta", ""}) {
    services.remoteConfig.Publish({{"VersionUpdate", version}});
    // Lets the published value reach the game before it is asked about.
    player->Wait(0.1);
    AdsController::Instance().IsUpdateVersionAvailable();
    EXPECT_FALSE(IsShown("VersionNotice")) << version;
  }
}

TEST(ConsentTest, AdvertisementsStartOnlyOnceThePlayerHasAgreed) {
  Resources::Provide("Configs/Services/Consent", R"({"required": true})");
  test::Installation game;
  // Waits for the question only if there is an answer to give, and expects the game to stand still
  // until it is answered.
  const auto run = [&game](const char* answer, bool expectsAds) {
    game.Run([=](Driver& player) {
      if (answer != nullptr) {
        player.Until(answer);
        EXPECT_EQ(Time::Scale(), 0);
        player.Tap(answer);
      }
      player.Until("Puzzle");
      player.Wait(0.5);
      EXPECT_EQ(Time::Scale(), 1);
      EXPECT_EQ(AdsController::Instance().AdAvailability(), expectsAds);
    });
  };
  // The order matters, as all three runs share one installation. A refusal is asked about again at
  // the next start, while consent is kept, so the last run reaches the menu without a question.
  run("No thanks", false);
  run("Allow", true);
  run(nullptr, true);
}

TEST(ConsentTest, AQuestionThatCannotBeAskedLeavesAdvertisementsOffAndThePlayGoingOn) {
  Resources::Provide("Configs/Services/Consent", R"({"required": true})");
  LocalServices::Get().consent.failsToUpdate = true;
  const test::LogCapture log;
  const test::Installation game;
  Driver player(game.options);
  player.Until("Puzzle");
  player.Wait(0.5);
  EXPECT_EQ(log.Count(LogLevel::Error, "Failed to gather consent with error: "), 1);
  EXPECT_FALSE(IsShown("ConsentForm"));
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_FALSE(AdsController::Instance().AdAvailability());
}

TEST(DeviceLimitsTest, ExcludesByWholeWordsOfTheModelAndByMemory) {
  const DeviceLimits limits{.stopShowingAdsOnThisDevices = true, .exculdeDevicesList = {"mini"}};
  // Case is ignored and a hyphen parts words, but "Minimal" does not count as "mini". On memory
  // alone, 600 megabytes pass and 599 do not.
  const std::tuple<const char*, int, bool> cases[] = {{"Pebble MINI 2", 4096, true},
                                                      {"Pebble-Mini", 4096, true},
                                                      {"Pebble Minimal", 600, false},
                                                      {"Pebble", 599, true}};
  for (const auto& [model, megabytes, excluded] : cases) {
    Device::Info() = {.platform = "Linux", .model = model, .memoryMegabytes = megabytes};
    EXPECT_EQ(limits.IsExcluded(), excluded) << model;
    EXPECT_FALSE(DeviceLimits().IsExcluded());
  }
}

TEST(DeviceLimitsTest, ALowMemoryPhoneGetsByWithLessFreeMemory) {
  // Up to 1024 megabytes in total, 200 free are enough; from 1025 on it takes 300. Each limit is
  // tried on both sides.
  const std::tuple<int, int, bool> cases[] = {
      {1024, 200, true}, {1024, 199, false}, {1025, 299, false}, {1025, 300, true}};
  for (const auto& [total, available, sufficient] : cases) {
    Device::Info() = {"Android", "Pebble", total, available};
    EXPECT_EQ(DeviceLimits().IsMemorySufficient(), sufficient) << total << " " << available;
  }
}

}  // namespace
}  // namespace paws::shell
