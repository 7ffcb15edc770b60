/*
 * Plays the awards window through a driver: the tests set the stored counters, tap the claim
 * buttons and compare the money gained. Claim measures one row, and ClaimAll gathers the payments
 * of a whole tab, so an empty list means that nothing there could be claimed. Several tests spread
 * over more than one run of the same installation, to show what is kept between runs. Play time
 * and the daily window are tested by letting game time pass or by shifting the clock.
 */
#include "clinic/progression/achievements/achievement_views.h"
#include "clinic/progression/panel_play.h"
#include "platform/core/time.h"
#include "platform/ui/button.h"
#include "platform/ui/scroll_view.h"

namespace paws::clinic {
namespace {

using namespace panel_play;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

constexpr int kHour = 3600;

AchievementRow& Row(std::string_view title) {
  return Ref<SceneObject>(Scenes::FindObject(title))->Require<AchievementRow>();
}

/// Scrolls to the row and taps its button twice; gives what that paid.
int Claim(Driver& player, AchievementRow& row) {
  // The second tap shows that a row pays once: if it paid 100 again, the difference would be 200.
  const int before = Money();
  row.Object().GetInParents<ScrollView>()->Reveal(row.GetRect());
  player.Tap(row.ClaimButton().Object());
  player.Tap(row.ClaimButton().Object());
  return Money() - before;
}

/// Tries every row of one tab of the open window, and lists the payments.
std::vector<int> ClaimAll(Driver& player, const std::string& tab) {
  // The tab's name leads to both objects: "Rescue" opens RescueTab and then looks for rows under
  // RescuePage.
  Open(player, tab + "Tab");
  std::vector<int> paid;
  for (auto* row : Scenes::FindObject(tab + "Page")->GetAllInChildren<AchievementRow>()) {
    if (const int reward = Claim(player, *row)) paid.push_back(reward);
  }
  return paid;
}

void EnterAwards(Driver& player) {
  EnterClinic(player);
  Open(player, "AwardsButton");
}

TEST(Achievements, EachCounterRowPaysOnceAtItsThresholdAcrossRestarts) {
  struct Series {
    std::string tab;
    std::string counter;
    std::vector<std::pair<int, std::vector<int>>> paidAt;
  };
  // clang-format off
  static const std::vector<Series> kSeries{
      {"Clinic", "TableCounter_0", {{9, {200}}, {18, {300}}}},
      {"Clinic", "TableCounterRoom1", {{18, {400}}}},
      {"Clinic", "TableCounterRoom2", {{18, {400}}}},
      {"Clinic", "UnlockWardIndex", {{1, {200, 500}}, {2, {500}}}},
      {"Nurse", "ClickCounter", {{1, {300}}, {2, {300}}, {3, {300}}, {4, {300}}}},
      {"Rescue", "Treament", {{3, {50}}, {9, {100}}, {18, {150}}, {30, {200}}, {45, {250}},
                              {63, {300}}, {84, {350}}, {108, {400}}, {135, {450}}, {165, {500}}}},
      {"Upgrade", "NoOfTimeSpeedUpdate", {{1, {100}}, {2, {200}}, {3, {300}}, {4, {400}}}},
      {"Upgrade", "NoOfTimeStrengthUpdate", {{1, {100}}, {2, {200}}, {3, {300}}, {4, {400}}}}};
  // clang-format on
  test::Installation game;
  // The run is killed rather than ended, so the claims and the money that the second run finds
  // must have been written before that.
  game.RunAndKill([](Driver& player) {
    EnterAwards(player);
    for (const Series& series : kSeries) {
      for (const auto& [threshold, rewards] : series.paidAt) {
        SCOPED_TRACE(fmt::format("{} {}", series.counter, threshold));
        // One below the threshold nothing may pay. This also shows that rows claimed at earlier
        // thresholds stay claimed.
        Prefs::SetInt(series.counter, threshold - 1);
        EXPECT_THAT(ClaimAll(player, series.tab), IsEmpty());
        Prefs::SetInt(series.counter, threshold);
        EXPECT_THAT(ClaimAll(player, series.tab), ElementsAreArray(rewards));
      }
    }
  });
  game.Run([](Driver& player) {
    EnterAwards(player);
    for (const Series& series : kSeries) EXPECT_THAT(ClaimAll(player, series.tab), IsEmpty());
    // The sum of the whole table: 2500 from Clinic, 1200 from Nurse, 2750 from Rescue and 2000
    // from Upgrade.
    EXPECT_EQ(Money(), 8450);
    EXPECT_EQ(Prefs::GetString("Collected"), "False");
    EXPECT_EQ(Prefs::GetString("Tutorials"), "False");
    EXPECT_EQ(Prefs::GetInt("UnlockRoomIndex"), 3);
  });
}

TEST(Achievements, RowsAreCheckedOnOpeningAndTheIndexRecordsTheLastClaim) {
  test::Installation game;
  Driver player(game.options);
  EnterAwards(player);
  Open(player, "RescueTab");
  Open(player, "AchievementsPanel/Close");
  // The counter changes while the panel is shut, so only a check on opening can make the rows
  // claimable.
  Prefs::SetInt("Treament", 18);
  Open(player, "AwardsButton");
  // With 18 patients the rows for 3, 9 and 18 are all reached. Claiming the third shows 3/10, and
  // claiming the second after it goes back to 2/10, since the text follows the last claim and not
  // the number of claims.
  Claim(player, Row("Rescue 18 patients"));
  EXPECT_EQ(TextAt("RescuePage/Progress"), "3/10");
  Claim(player, Row("Rescue 9 patients"));
  EXPECT_EQ(TextAt("RescuePage/Progress"), "2/10");
  EXPECT_EQ(Prefs::GetInt("EmergencyIndex"), 2);
  EXPECT_EQ(Prefs::GetInt("Thrid"), 1);
}

TEST(Achievements, PlayTimeCountsWithThePanelShutAndItsMarksAreKept) {
  test::Installation game;
  game.Run([](Driver& player) {
    EnterClinic(player);
    // Entering the clinic has already used some time, so the wait is only what is left up to
    // second 179. The first mark is absent then and, as the next run can claim it, must be set
    // within the two seconds that follow.
    player.Wait(179 - Time::Now());
    EXPECT_FALSE(Prefs::HasKey("StartingValue[0]"));
    player.Wait(2);
  });
  game.Run([](Driver& player) {
    EnterAwards(player);
    EXPECT_THAT(ClaimAll(player, "Time"), ElementsAre(100));
    Time::SetScale(20);
    player.WaitFor([] { return Time::Now() > 44 * 60; }, kHour);
    Time::SetScale(1);
    EXPECT_THAT(ClaimAll(player, "Time"), ElementsAre(200, 300, 400));
    // This minute takes the play time past 45 minutes, and the run ends without a claim. The next
    // run still pays the 500.
    player.Wait(60);
  });
  game.Run([](Driver& player) {
    EnterAwards(player);
    EXPECT_THAT(ClaimAll(player, "Time"), ElementsAre(500));
  });
}

TEST(Achievements, TwentyDogsPayOnceARunForSevenDays) {
  test::Installation game;
  // Seven runs pay and the eighth shows that the series has ended.
  for (int day = 0; day < 8; ++day) {
    game.Run([day](Driver& player) {
      EnterAwards(player);
      Prefs::SetInt("DogCounter", 19);
      EXPECT_THAT(ClaimAll(player, "Daily"), IsEmpty());
      Prefs::SetInt("DogCounter", 20);
      EXPECT_EQ(ClaimAll(player, "Daily"), day < 7 ? std::vector{100} : std::vector<int>{});
      EXPECT_EQ(TextAt("DailyPage/Progress"), fmt::format("{}/7", std::min(day + 1, 7)));
      // A paid claim sets the counter back to 0. On the eighth day nothing is paid and the 20
      // stays.
      EXPECT_EQ(Prefs::GetInt("DogCounter"), day < 7 ? 0 : 20);
      // Reaching 20 again in the same run pays nothing more.
      Prefs::SetInt("DogCounter", 20);
      EXPECT_THAT(ClaimAll(player, "Daily"), IsEmpty());
      Prefs::SetInt("DogCounter", 0);
    });
  }
}

TEST(Achievements, TheDailyWindowMovesOnlyWhenItExpiresOrCannotBeRead) {
  test::Installation game;
  Driver player(game.options);
  // This text is no date, so entering the clinic has to replace it with one that can be read.
  Prefs::SetString("LastClaimTime", "the day before yesterday");
  EnterClinic(player);
  const auto start = Prefs::GetDate("LastClaimTime");
  ASSERT_TRUE(start);
  // After 23 hours the date must be unchanged. The further hour completes the 24, and the date
  // moves on by at least a day.
  Clock::Shift(23 * kHour);
  player.Step();
  EXPECT_EQ(Prefs::GetDate("LastClaimTime"), start);
  Clock::Shift(kHour);
  player.Step();
  EXPECT_GE(Prefs::GetDate("LastClaimTime"), *start + 24 * kHour);
}

}  // namespace
}  // namespace paws::clinic
