/*
 * Follows the ambulance through its panel: sending it out, its pay, the boost that shortens its
 * trips and the emergency countdown. The fixture enters the clinic and opens the panel, and Rescue
 * then makes one full trip and returns what it brought. The tests compare those trips under
 * different conditions. The last test does without the clinic and steps the two button timers
 * alone, in a small scene of its own.
 */
#include "clinic/progression/ambulance/ambulance.h"

#include <set>

#include "clinic/progression/achievements/counter_keys.h"
#include "clinic/progression/achievements/counter_panels.h"
#include "clinic/progression/ambulance/countdowns.h"
#include "clinic/progression/panel_play.h"
#include "platform/core/time.h"

namespace paws::clinic {
namespace {

using namespace panel_play;

class AmbulanceTest : public testing::Test {
 protected:
  struct Trip {
    int patients = 0;
    int pay = 0;
    /// Without the treatment, which takes a second a patient.
    double travelSeconds = 0;
  };

  AmbulanceTest() : _player(_game.options) {
    EnterClinic(_player);
    Open(_player, "AmbulanceButton");
  }

  static int Total() { return Prefs::GetInt(CounterKeys::kPatientsRescued); }

  // Makes one trip and reads the result from the change in the stored total. The button is tapped
  // twice, so a second trip started by the second tap would show in the numbers. The given action
  // runs while the ambulance is away.
  Trip Rescue(const Action& meanwhile = [] {}) {
    const int total = Total();
    const int money = Money();
    _player.Until("RescueButton");
    const double start = Time::Now();
    _player.Tap("RescueButton");
    _player.Tap("RescueButton");
    meanwhile();
    EXPECT_TRUE(_player.WaitFor([&] { return Total() != total; }));
    const int patients = Total() - total;
    // A trip with 4 patients that takes 16 seconds in all gives 12 seconds of travel.
    return {patients, Money() - money, Time::Now() - start - patients};
  }

  test::Installation _game;
  Driver _player;
};

TEST_F(AmbulanceTest, TripsOfThreeOrMorePayTenAPatient) {
  // Its rows are checked again after each paid trip.
  ASSERT_NE(EmergencyAchivements::Instance(), nullptr);
  const test::PlayedClips played;  // a trip pays without a sound
  std::set<int> seen;
  // The number of patients differs from trip to trip, so trips are repeated until five sizes have
  // been seen, with 60 as the limit. Two patients pay 0, three pay 30 and five pay 50.
  for (int i = 0; i < 60 && seen.size() < 5; ++i) {
    const Trip trip = Rescue();
    seen.insert(trip.patients);
    EXPECT_EQ(trip.pay, trip.patients < 3 ? 0 : 10 * trip.patients);
    EXPECT_NEAR(trip.travelSeconds, 12, 0.25);
    EXPECT_EQ(TextAt("Rescued/Count"), std::to_string(Total()));
  }
  EXPECT_THAT(seen, testing::ElementsAre(1, 2, 3, 4, 5));
  EXPECT_THAT(played.Paths(), testing::IsEmpty());
}

TEST_F(AmbulanceTest, ATripGoesOnWithThePanelShutAndThePuzzleOpen) {
  Rescue([this] {
    _player.Tap("AmbulancePanel/Close");
    _player.TapWhenReady("PuzzleButton");
    EXPECT_TRUE(_player.WaitFor([] { return Scenes::Find("Game 5") != nullptr; }));
    // The total must still be 0 here, or the trip would have ended before the puzzle was open and
    // the test would show nothing.
    EXPECT_EQ(Total(), 0);
  });
  _player.TapWhenReady("Home");
  EXPECT_TRUE(_player.WaitFor([] { return Scenes::Find("Game 5") == nullptr; }));
  Open(_player, "AmbulanceButton");
  EXPECT_GT(Rescue().patients, 0);
}

TEST_F(AmbulanceTest, TheBoostIsOfferedAfterATripAndLastsAMinuteEachTime) {
  Rescue();
  _player.Wait(115);
  // The offer is not there 115 seconds after the trip. The wait below gives it up to 120 more.
  EXPECT_FALSE(IsShown("BoostButton"));
  for (int boost = 0; boost < 2; ++boost) {
    _player.TapWhenReady("BoostButton", 120);
    _player.TapWhenReady("AdDone");
    _player.Until("0m 59s", 2);
    // Boosted travel takes 1.5 seconds instead of 12, an eighth of the time.
    EXPECT_NEAR(Rescue().travelSeconds, 1.5, 0.25);
    // This outlasts the boost's minute, so the next trip must be back at 12 seconds before the
    // second boost is tried.
    _player.Wait(60);
    EXPECT_EQ(TextAt("BoostChip/Amount"), "0m 0s");
    EXPECT_FALSE(IsShown("BoostChip"));
    EXPECT_NEAR(Rescue().travelSeconds, 12, 0.25);
  }
}

TEST_F(AmbulanceTest, TheEmergencyCountsDownToZeroAndNoFurther) {
  _player.Tap("RescueButton");
  _player.Until("04:59", 1);
  // From 04:59 these 299 seconds lead to the edge of zero, where the panel is still shown. Two
  // more seconds cross it.
  _player.Wait(299);
  EXPECT_TRUE(IsShown("EmergencyPanel"));
  _player.Wait(2);
  EXPECT_FALSE(IsShown("EmergencyPanel"));
  EXPECT_EQ(TextAt("EmergencyBar/Label"), "00:00");
}

TEST(ButtonTimers, TheBoostIsShownForAsManyMinutesAsItWaitedSecondsAndOverAgain) {
  SceneObject& root = test::Build(R"({
      "BoosterButtonShow": {"boostBtn": "Boost"}, "EmergencyBtnShow": {"emergencyBtn": "Emergency"},
      "children": [{"name": "Boost", "active": false, "Button": {}},
                   {"name": "Emergency", "active": false, "Button": {}}]})");
  auto& booster = root.Require<BoosterButtonShow>();
  auto& emergency = root.Require<EmergencyBtnShow>();
  const SceneObject& boost = *root.Find("Boost");
  booster.StartTimer();
  emergency.StartTimer();
  std::set<int> rounds;
  double late = 0;  // into the round when it is first looked at
  for (int round = 0; round < 3; ++round) {
    const int seconds = booster.RandomTime();
    rounds.insert(seconds);
    ASSERT_GE(seconds, 5);
    ASSERT_LE(seconds, 29);
    // Each change is looked at 0.1 seconds before and after it is due. With 10 seconds drawn, the
    // button is hidden at 9.9, shown at 10.1, still shown at 609.9 and hidden at 610.1. That last
    // look is already 0.1 seconds into the next round, which is what late subtracts.
    test::RunSeconds(seconds - 0.1 - late);
    EXPECT_FALSE(boost.ActiveSelf());
    test::RunSeconds(0.2);
    EXPECT_TRUE(boost.ActiveSelf());
    booster.StartTimer();  // changes nothing while it runs
    test::RunSeconds(seconds * 60 - 0.2);
    EXPECT_TRUE(boost.ActiveSelf());
    EXPECT_EQ(booster.RandomTime(), seconds);
    test::RunSeconds(0.2);
    late = 0.1;
    EXPECT_FALSE(boost.ActiveSelf());
    // The emergency's timer keeps rounds of its own, and leaves its button alone.
    EXPECT_GE(emergency.RandomTime(), 5);
    EXPECT_LE(emergency.RandomTime(), 29);
    EXPECT_FALSE(root.Find("Emergency")->ActiveSelf());
  }
  // More than one length among the three rounds shows that the time is drawn anew for each.
  EXPECT_GT(rounds.size(), 1U);
}

}  // namespace
}  // namespace paws::clinic
