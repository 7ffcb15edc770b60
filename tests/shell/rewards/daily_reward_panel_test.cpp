/*
 * Claims the daily gift through the menu while shifting the clock, to check that a day pays once,
 * that a week starts over and that a clock put back only delays the next gift.
 */
#include "shell/rewards/daily_reward_panel.h"

#include "platform/core/time.h"
#include "shell/prefs_handler.h"
#include "shell/puzzle_progress.h"
#include "shell/shell_test.h"

namespace paws::shell {
namespace {

constexpr int kDay = 24 * 60 * 60;

using DailyRewardTest = ShellTest;

TEST_F(DailyRewardTest, PaysOneGiftADayAndStartsOverAfterAWeek) {
  OpenMenu();
  Prefs::SetInt(PuzzleProgress::kTutorialKey, 1);
  Tap("DailyButton");
  for (int day = 1; day <= 8; ++day) {
    Tap("ClaimDaily");
    // The tap has already claimed, so this repeat must log the error counted below.
    Scenes::FindComponent<DailyRewardPanel>()->Claim();
    Clock::Shift(kDay - 10);
    player->Wait(0.5);
    EXPECT_FALSE(IsShown("ClaimDaily"));
    Clock::Shift(10);
  }
  EXPECT_EQ(log.Count(LogLevel::Error, "claim the same reward twice"), 8);
  EXPECT_EQ(TextAt("CoinBalance/Amount"), "600");
  EXPECT_EQ(PrefsHandler::AddGems(), 45);
  for (LocalAnalytics* analytics : {&services.analytics, &services.usageAnalytics}) {
    EXPECT_EQ(analytics->eventCounts["RewaredClaim"], 8);
    // Day 8 gives the first gift again, so this event is counted on days 1 and 8.
    EXPECT_EQ(analytics->eventCounts["DailyRewardClaim1"], 2);
  }
}

TEST_F(DailyRewardTest, AClockPutBackGivesNothingAndCostsOneDay) {
  OpenMenu();
  Tap("DailyButton");
  Tap("ClaimDaily");
  Clock::Shift(-400 * kDay);
  player->Wait(0.5);
  EXPECT_FALSE(IsShown("ClaimDaily"));
  Clock::Shift(kDay);
  player->Until("ClaimDaily", 1);
}

}  // namespace
}  // namespace paws::shell
