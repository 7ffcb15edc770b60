/*
 * Takes generators through charging, dropping and opening on a clock that the tests control. Time
 * passes in three ways with different rules: Restart comes back after the given seconds away,
 * MainLoop::Step is one frame, and SkipTimeMessage jumps ahead while the game runs. State puts a
 * generator's numbers into one line, so a test can compare them all at once. Opening is shared by
 * the whole field, where one generator at a time holds the place.
 */
#include <map>

#include <fmt/format.h>

#include "merge/model/generators/generator_timing.h"
#include "merge/model/rules_fixture.h"
#include "platform/core/time.h"
#include "platform/scene/main_loop.h"

namespace paws::merge {
namespace {

using namespace FieldGeneratorElementExtensions;
using enum ElementActionType;

constexpr GridPoint kFirst{0, 0};

/// The pot charges in 60 s, releases 3 at least, holds 5 at most and gives 10 in all.
class Generators : public RulesFixture {
 protected:
  Generators() { Load(); }

  static FieldElement& First() { return *Field().fieldElements.at(kFirst); }
  // The age comes from the clock and the time left from the model's own countdown, so the two
  // check each other: for the pot they add up to 60.
  static std::string State() {
    const GeneratorParameters& state = *First().generatorParameters;
    if (!state.Charging()) return fmt::format("{} ready, idle", state.availableToDrop);
    return fmt::format("{} ready, {} held, {} s old, {} s left, batch in {} s",
                       state.availableToDrop, state.chargedCount,
                       Clock::UnixSeconds() - state.startChargingTime, state.remainChargeTime,
                       std::max(state.minDropChargeTime.Value(), 0.0F));
  }
  static float OpensIn() { return First().generatorOpenParameters.value().remainingTime.Value(); }
};

TEST_F(Generators, ChargesAreCaughtUpOnceAcrossRestarts) {
  Put("Pot", kFirst);
  EXPECT_EQ(State(), "0 ready, 0 held, 0 s old, 60 s left, batch in 180 s");
  // 130 s make two charges of 60 and 10 s of the third. A batch needs three, so it is due when the
  // third ends, in 50 s.
  Restart(130);
  EXPECT_EQ(State(), "0 ready, 2 held, 10 s old, 50 s left, batch in 50 s");
  Restart(40);
  EXPECT_EQ(State(), "0 ready, 2 held, 50 s old, 10 s left, batch in 10 s");
  MainLoop::Step(10);
  EXPECT_EQ(State(), "3 ready, 0 held, 0 s old, 60 s left, batch in 0 s");
  // The two taps take one item, from 3 to 2. The 200 s bring three more, which makes 5, the most
  // it holds, so charging stops.
  Tap(kFirst, 2);
  Restart(200);
  EXPECT_EQ(State(), "5 ready, idle");
  Tap(kFirst, 2);
  EXPECT_EQ(State(), "4 ready, 0 held, 0 s old, 60 s left, batch in 0 s");
}

TEST_F(Generators, AClockSetBackTakesNothingAway) {
  Put("Pot", kFirst);
  Act(Put("Chest", {0, 1}), Open);
  Restart(130);
  Restart(-5000);
  // The held charges stay, but the running period begins again, from 10 s old back to 0. The chest
  // likewise returns to its full 300 s.
  EXPECT_EQ(State(), "0 ready, 2 held, 0 s old, 60 s left, batch in 60 s");
  EXPECT_EQ(Field().openingGenerator->generatorOpenParameters->remainingTime.Value(), 300);
}

TEST_F(Generators, AFiniteOneEndsWithItsTenthDrop) {
  Put("Pot", kFirst);
  for (int drop = 1; drop < 10; ++drop) {
    // Recharges before each drop, so that only the limit of 10 can hold it back. After drop 9, at
    // most 10 - 9 = 1 may be available.
    ChargeGenerator(First(), 5);
    EXPECT_EQ(TryGenerate(First()), true);
    EXPECT_LE(First().generatorParameters->availableToDrop, 10 - drop);
  }
  // The drop that uses up the generator answers false, and an element that is no generator answers
  // nullopt.
  EXPECT_EQ(TryGenerate(First()), false);
  EXPECT_EQ(TryGenerate(*Put("Seed", {0, 1})), std::nullopt);
}

TEST_F(Generators, TimeSkipsShortenOrPassTheRunningPeriod) {
  Put("Pot", kFirst);
  // The reference goes on counting, so it is taken before the messages are fired.
  const int& checks = CountOf<CheckGeneratorMessage>();
  MainLoop::Step(20);
  Bus().Fire(SkipTimeMessage{.seconds = 15});
  EXPECT_EQ(State(), "0 ready, 0 held, 35 s old, 25 s left, batch in 145 s");
  // 35 + 135 = 170 s, which is two charges and 50 s of the third.
  Bus().Fire(SkipTimeMessage{.seconds = 135});
  EXPECT_EQ(State(), "0 ready, 2 held, 50 s old, 10 s left, batch in 10 s");
  EXPECT_EQ(checks, 2);
  Restart();
  EXPECT_EQ(State(), "0 ready, 2 held, 50 s old, 10 s left, batch in 10 s");
}

TEST_F(Generators, AFrameAddsOneChargeHoweverLongItIs) {
  Put("Pot", kFirst);
  const int& restored = CountOf<GeneratorRestoredMessage>();
  // A single frame of 130 s would cover two charges but adds one; catching up on several is left
  // to restarts and time skips.
  MainLoop::Step(130);
  EXPECT_EQ(First().generatorParameters->chargedCount, 1);
  EXPECT_EQ(restored, 0);
  MainLoop::Step(60);
  MainLoop::Step(60);
  EXPECT_EQ(First().generatorParameters->availableToDrop, 3);
  EXPECT_GT(restored, 0);
}

TEST_F(Generators, SkippingTheChargeCostsItsPriceAndKeepsThePhase) {
  const auto pot = Put("Pot", kFirst);
  MainLoop::Step(20);
  Act(pot, SkipCharging);
  Act(pot, SkipCharging);
  EXPECT_EQ(State(), "3 ready, 0 held, 20 s old, 40 s left, batch in 0 s");
  EXPECT_EQ(User().hardCurrency.Value(), 1);

  const auto other = Put("Pot", {0, 1});
  // The 1 that is left does not cover the price, so the pot stays empty. The video then fills the
  // batch without touching the balance.
  Act(other, SkipCharging);
  EXPECT_EQ(other->generatorParameters->availableToDrop, 0);
  Act(other, SkipChargingwatchVideo);
  EXPECT_EQ(other->generatorParameters->availableToDrop, 3);
  EXPECT_EQ(User().hardCurrency.Value(), 1);
}

TEST_F(Generators, OneOpensAtATimeAlsoWhileAway) {
  Act(Put("Chest", kFirst), Open);
  Act(Put("Chest", {0, 1}), Open);
  EXPECT_EQ(log.Count(LogLevel::Info, "Another generator is already opening."), 1);
  Restart(100);
  EXPECT_EQ(OpensIn(), 200);
  Restart(300);
  EXPECT_FALSE(First().generatorOpenParameters);

  const auto second = Field().ElementAt({0, 1});
  const int& opened = CountOf<GeneratorOpenedMessage>();
  Act(second, Open);
  // 290 + 9 = 299 of the 300 s, so the opening must end with the next second and not before.
  Bus().Fire(SkipTimeMessage{.seconds = 290});
  MainLoop::Step(9);
  EXPECT_EQ(opened, 0);
  MainLoop::Step(1);
  EXPECT_EQ(opened, 1);
  EXPECT_FALSE(second->generatorOpenParameters || Field().openingGenerator);
}

TEST_F(Generators, TheOpeningPlaceIsFreedByASplitOrARemoval) {
  for (const ElementActionType action : {Split, Sell}) {
    const auto chest = Put("Chest", kFirst);
    Act(chest, Open);
    EXPECT_EQ(Field().openingGenerator, chest);
    Act(chest, action);
    EXPECT_EQ(Field().openingGenerator, nullptr);
    EXPECT_THAT(Field().allGenerators, testing::Not(testing::Contains(chest)));
    // After a Split something is still in the cell and is sold here to make room for the next
    // chest. After a Sell the cell is already empty and this does nothing.
    Act(Field().ElementAt(kFirst), Sell);
  }
}

TEST_F(Generators, DropsFollowTheirWeights) {
  Put("Pot", kFirst);
  std::map<std::string, int> drawn;
  // Seed is expected in a quarter of the 4000 draws, so 1000 times. The standard deviation is
  // about 27, which leaves a margin of more than four of them. Tree must not be drawn even once.
  for (int i = 0; i < 4000; ++i) ++drawn[GetCandidateToGenerate(First())->element->Id()];
  EXPECT_EQ(drawn["Tree"], 0);
  EXPECT_NEAR(drawn["Seed"], 1000, 120);
}

}  // namespace
}  // namespace paws::merge
