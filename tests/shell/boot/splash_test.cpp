/*
 * Boots the game with and without the splash and checks its timing and the chain that starts the
 * services one after another. The chain is followed through the log, where each link leaves a line
 * ending in "Trigger". Failures are set in services before the launch, and the tests then check
 * that the menu still opens and which services stayed off.
 */
#include "shell/boot/splash.h"

#include <thread>

#include "platform/core/time.h"
#include "shell/ads/ads_controller.h"
#include "shell/boot/app_game_event.h"
#include "shell/shell_test.h"

namespace paws::shell {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Pair;

using SplashTest = ShellTest;

TEST_F(SplashTest, ShowsEachStageOnTimeAndTheAppOpenAdvertisementWithTheFifth) {
  services.remoteConfig.Publish({{"OpenApp", "true"}});
  game.options.run.skipSplash = false;
  Launch();
  // The first text is due at 9.5 seconds and the rest three seconds apart: 12.5, 15.5, 18.5, 21.5
  // and 24.5. Only from the fifth on is due above 21, so the advertisement must have been logged
  // by then, and the menu follows at 27.5.
  double due = 3 + 0.5 + 6;
  for (const char* text :
       {"Initialize Game... ", "Loading Shaders... ", "Update Materials... ",
        "Loading Scene Setting... ", "Update Player Setting... ", "Scene Ready... "}) {
    player->Until(text);
    EXPECT_NEAR(Time::Now(), due, 0.25) << text;
    EXPECT_EQ(log.Count(LogLevel::Info, "Showing app open ad."), due > 21 ? 1 : 0) << text;
    due += 3;
  }
  ASSERT_TRUE(player->WaitFor([] { return Scenes::Find("MainMenu") != nullptr; }));
  EXPECT_NEAR(Time::Now(), due, 0.25);
  Tap("AdDone");
  player->Until("Puzzle");
}

TEST_F(SplashTest, StartsEveryServiceInOrderEvenWhenSkippedAndWithoutAWebView) {
  std::vector<std::string> triggers;
  const std::thread::id mainThread = std::this_thread::get_id();
  const Log::Observer observer([&](LogLevel level, std::string_view line) {
    if (level != LogLevel::Error || !line.ends_with("Trigger")) return;
    // Every link goes on in the frame's own thread, as the game's values belong to it.
    EXPECT_EQ(std::this_thread::get_id(), mainThread) << line;
    triggers.emplace_back(line);
  });
  services.webView.fails = true;
  OpenMenu();
  EXPECT_EQ(log.Count(LogLevel::Info, "Warmed Up Success false and true"), 1);
  EXPECT_THAT(triggers, ElementsAre("Firebase Trigger", "Remote Trigger", "Analytics Trigger",
                                    "Crashlytics Trigger", "Ads Trigger"));
  EXPECT_THAT(services.analytics.eventCounts,
              ElementsAre(Pair("MainMenuEnter", 1), Pair("TutorialEnter", 1)));
  EXPECT_TRUE(services.crashReporting.areExceptionsFatal);
  EXPECT_TRUE(AdsController::Instance().IsRewaredVideo());
}

TEST_F(SplashTest, AFailedDependencyCheckEndsTheChainButNotTheBoot) {
  // The chain stops at its first link, so no event is counted and advertisements stay off, yet
  // OpenMenu still gets to the menu.
  services.analytics.dependencyStatus = 3;
  OpenMenu();
  EXPECT_EQ(log.Count(LogLevel::Error, "Could not resolve all Firebase dependencies: 3"), 1);
  EXPECT_THAT(services.analytics.eventCounts, IsEmpty());
  EXPECT_FALSE(AdsController::Instance().AdAvailability());
}

TEST_F(SplashTest, AFailedFetchKeepsTheOldSwitchesUntilALaterOneSucceeds) {
  services.remoteConfig.fetchStatus = FetchStatus::Throttled;
  OpenMenu({"Interstitial"});
  const AdsController& ads = AdsController::Instance();
  EXPECT_TRUE(ads.IsSwitchedOn(AdKind::Rewarded));
  EXPECT_FALSE(ads.IsSwitchedOn(AdKind::Interstitial));

  services.remoteConfig.fetchStatus = FetchStatus::Success;
  // Long enough for the fetch to be tried again by itself.
  player->Wait(5.5);
  EXPECT_TRUE(ads.IsSwitchedOn(AdKind::Interstitial));
  // The later fetch updates the switches but must not run the rest of the chain a second time.
  EXPECT_EQ(log.Count(LogLevel::Error, "Analytics Trigger"), 1);

  services.remoteConfig.Publish({{"Interstitial", "false"}});
  player->Wait(0.1);
  EXPECT_FALSE(ads.IsSwitchedOn(AdKind::Interstitial));
}

TEST_F(SplashTest, ALinkWithoutAListenerSaysSo) {
  OnFirebaseAdded().InvokeEvent();
  EXPECT_EQ(log.Count(LogLevel::Info, "GameEvent: doesn't have any listener.... "), 1);
}

}  // namespace
}  // namespace paws::shell
