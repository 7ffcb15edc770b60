/*
 * Covers money from its display format through the balance to the stacks lying in rooms. The
 * format is tested as a plain function, while the rest works on a running clinic and reads the
 * balance, the counter text and the bills shown. Income reaches the balance directly or by way of
 * a room's stack, which pays when the player stands on it.
 */
#include <climits>

#include "clinic/world/money/currency_ui.h"
#include "clinic/world/money/money_stack_behaviour.h"
#include "clinic/world/running_clinic.h"
#include "clinic/world/zones/zone.h"
#include "merge/model/saves/game_save_service.h"
#include "platform/storage/prefs.h"
#include "platform/ui/text.h"
#include "shell/scenes/environment_manager.h"

namespace paws::clinic {
namespace {

TEST(CurrenciesHelper, ShortensAmountsToThreeDigits) {
  // Between 1K and 100K the third digit is rounded, so 1999 becomes 2K and 12345 becomes 12.3K.
  // From there to a million the rest is cut off: 123956 gives 123K, and 999999 stays at 999K.
  // Negative amounts are written in full.
  const std::pair<int, const char*> cases[] = {
      {0, "0"},        {100, "100"},      {999, "999"},    {-5000, "-5000"}, {1000, "1K"},
      {1005, "1.01K"}, {1050, "1.05K"},   {1100, "1.1K"},  {1999, "2K"},     {9999, "10K"},
      {10000, "10K"},  {12345, "12.3K"},  {99960, "100K"}, {123956, "123K"}, {999999, "999K"},
      {1000000, "1M"}, {INT_MAX, "2.15B"}};
  for (const auto& [amount, text] : cases) EXPECT_EQ(CurrenciesHelper::Format(amount), text);
}

using ClinicMoney = RunningClinic;

TEST_F(ClinicMoney, TheBalanceSaturatesAndTheCounterFollowsEachRedraw) {
  std::vector<int> differences;
  CurrenciesController::OnCurrencyAmountChanged.Add(
      [&](CurrencyType, int, int difference) { differences.push_back(difference); });
  const Text& counter = Named<Text>("Counters/Amount");

  // The false leaves the counter undrawn, so it still says 0; the next change draws the whole
  // balance, 1500 - 250 = 1250.
  CurrenciesController::Add(CurrencyType::Money, 1500, false);
  EXPECT_EQ(counter.GetText(), "0");
  CurrenciesController::Substract(CurrencyType::Money, 250);
  EXPECT_EQ(counter.GetText(), "1.25K");
  EXPECT_EQ(Named("Counters/Currency Panel").GetRect().Size(), Vec2(272, 115));

  CurrenciesController::Add(CurrencyType::Money, INT_MAX);
  EXPECT_EQ(Money(), INT_MAX);
  SetMoney(-2);
  CurrenciesController::Substract(CurrencyType::Money, INT_MAX);
  EXPECT_EQ(Money(), INT_MIN);
  // Listeners hear the amount asked for, not the part that fitted below the limit, and setting the
  // balance reports a difference of 0.
  EXPECT_THAT(differences, testing::ElementsAre(1500, -250, INT_MAX, 0, -INT_MAX));
}

TEST_F(ClinicMoney, AStackShowsABillForEveryFiveAndPaysInFullOnceTheyHaveAppeared) {
  auto& stack = Named<MoneyStackBehaviour>("Room1/MoneyStack");
  // The sum goes 12, 15, 19, which makes 2, 3 and 3 bills. The -10 is ignored, as the later payout
  // of 19 + 1000 confirms.
  for (const auto& [amount, bills] : {std::pair{12, 2}, {3, 3}, {4, 3}, {-10, 3}}) {
    stack.AddMoney(amount);
    player.Wait(0.2);
    EXPECT_EQ(stack.ShownBills(), bills);
  }

  stack.AddMoney(1000);
  StandAt(stack.Object());
  EXPECT_EQ(Money(), 0);
  ASSERT_TRUE(player.WaitFor([] { return Money() > 0; }, 3));
  EXPECT_EQ(Money(), 1019);
  EXPECT_EQ(stack.ShownBills(), 0);
  player.Until("+1019", 1);
}

TEST_F(ClinicMoney, ASavedCurrencyThatNoLongerExistsIsPassedOver) {
  // The unknown currency comes first, so loading has to carry on past it to reach the 25.
  const SavedRecord record(CurrenciesSave{{{CurrencyType{7}, 1}, {CurrencyType::Money, 25}}});
  Named<CurrenciesController>("Controllers").Load(&record);
  EXPECT_EQ(Money(), 25);
}

TEST_F(ClinicMoney, ThePuzzlePaysEveryOpenRoom) {
  Named<Zone>("Room2").OnPurchaseCompleted();
  shell::EnvironmentManager::Instance().OnMoneyRewardZone1().Raise(70);
  player.Step();
  EXPECT_EQ(Named<Zone>("Room1").MoneyStack()->CollectedMoney(), 0) << "before the level is saved";
  // The reward is held back until this save; then each open room gets the full 70, not a share of
  // it.
  Prefs::SaveWith(merge::IGameSaveService::kPartner, {});  // as the puzzle does then
  player.Step();
  EXPECT_EQ(Named<Zone>("Room1").MoneyStack()->CollectedMoney(), 70);
  EXPECT_EQ(Named<Zone>("Room2").MoneyStack()->CollectedMoney(), 70);
  EXPECT_EQ(Named<Zone>("Room3").MoneyStack()->CollectedMoney(), 0);
}

}  // namespace
}  // namespace paws::clinic
