/*
 * Plays the board's rules through messages: drops that merge or swap, generators, chests and
 * consumables. The tests fill cells with Put, act with Tap and Drag, then compare the board's
 * text, the shared user model and counters of fired messages. A first tap on an element selects it
 * and a further one uses it, which is why taps are often given a count above one.
 */
#include "merge/model/player/evolutions_service.h"
#include "merge/model/rules_fixture.h"
#include "platform/storage/prefs.h"

namespace paws::merge {
namespace {

using testing::HasSubstr;
using testing::Not;

constexpr GridPoint kFirst{0, 0};
constexpr GridPoint kSecond{0, 1};

class FieldRulesTest : public RulesFixture {
 protected:
  FieldRulesTest() { Load(); }

  // Looks up begin() afresh each time, since a removal invalidates the iterator. The loop ends
  // because the removal is handled before Fire returns; deferred handling would leave it spinning.
  static void Clear() {
    while (!Field().fieldElements.empty()) {
      Bus().Fire(RemoveElementMessage{.removeAtPoint = Field().fieldElements.begin()->first});
    }
  }
  // Compares configurations by address, so it depends on Config() giving the same object for the
  // same name. Locked elements count too.
  static int Count(std::string_view name) {
    return std::ranges::count(Field().fieldElements, Config(name),
                              [](const auto& entry) { return &entry.second->Config(); });
  }
};

TEST_F(FieldRulesTest, ADropMergesMovesSwapsOrReturns) {
  int& returns = CountOf<ResetPositionMessage>();
  // Defined beside the others, but a move goes as a swap.
  const int& moves = CountOf<MoveElementMessage>();
  const int& preparations = CountOf<PrepareGameMessage>();
  // Two Seeds merge even when the target is locked, while two Trees stay two without being sent
  // back. A locked target of another kind, the element's own cell and a point off the board each
  // send the element back once.
  const struct {
    const char *dragged, *target;
    bool isLocked;
    GridPoint to;
    const char* row;
    int returns;
  } cases[] = {{"Seed", "Seed", false, kSecond, ". Sprout .", 0},
               {"Seed", "Seed", true, kSecond, ". Sprout .", 0},
               {"Tree", "Tree", false, kSecond, "Tree Tree .", 0},
               {"Seed", "Tree", false, kSecond, "Tree Seed .", 0},
               {"Seed", "Tree", false, {0, 2}, ". Tree Seed", 0},
               {"Seed", "Tree", true, kSecond, "Seed !Tree .", 1},
               {"Seed", "Seed", false, kFirst, "Seed Seed .", 1},
               {"Seed", "Seed", false, GridPoint::kDefault, "Seed Seed .", 1}};
  for (const auto& drop : cases) {
    Clear();
    Put(drop.dragged, kFirst);
    Put(drop.target, kSecond, drop.isLocked);
    Drag(kFirst, drop.to);
    EXPECT_EQ(Board(), std::string(drop.row) + " / . . .");
    EXPECT_EQ(std::exchange(returns, 0), drop.returns) << drop.row;
  }
  EXPECT_EQ(moves + preparations, 0);
  EXPECT_EQ(log.Count(LogLevel::Warning, "was not defined"), 0);
}

TEST_F(FieldRulesTest, MergedGeneratorsPoolTheirChargesAndAreDiscovered) {
  // The pots hold 2 + 1 ready drops and 1 charged one, which add up to the 4 of the merged pot.
  Put("Pot", kFirst)->generatorParameters = {.availableToDrop = 2, .chargedCount = 1};
  Put("Pot", kSecond)->generatorParameters = {.availableToDrop = 1};
  Drag(kFirst, kSecond);
  const auto merged = Field().ElementAt(kSecond);
  EXPECT_EQ(merged->generatorParameters->availableToDrop, 4);
  EXPECT_THAT(Field().allGenerators, testing::ElementsAre(merged));
  EXPECT_EQ(Get<IEvolutionsService>().GetEvolutionProgress("pots"), 2);
}

TEST_F(FieldRulesTest, ASelectedGeneratorDropsForOneEnergyUntilItIsEmpty) {
  const int& refusals = CountOf<GeneratorBusyMessage>();
  Put("Well", kFirst);
  Tap(kFirst);
  EXPECT_EQ(Count("Seed"), 0);
  // The well is already selected, so these are three attempts. It holds two drops: energy goes
  // from 10 to 8 and the third tap is refused.
  Tap(kFirst, 3);
  EXPECT_EQ(Count("Seed"), 2);
  EXPECT_EQ(User().energy.Value(), 8);
  EXPECT_EQ(refusals, 1);
  EXPECT_EQ(Prefs::GetInt("CheckHandIndex"), 2);

  Prefs::SetInt("Tutorial", 1);
  test::RunSeconds(2.1);
  Tap(kFirst);
  EXPECT_EQ(Count("Seed"), 3);
  EXPECT_EQ(Prefs::GetInt("CheckHandIndex"), 2);
}

TEST_F(FieldRulesTest, AClosedChestDropsOnlyOnceOpenedAndThenLeaves) {
  // The board's own locked sprout has to go first, or the "!Sprout" expected below would be found
  // even if the chest dropped nothing.
  Clear();
  const auto chest = Put("Chest", kFirst);
  Tap(kFirst, 2);
  EXPECT_EQ(log.Count(LogLevel::Info, "Generator should be open or opening."), 1);
  Act(chest, ElementActionType::SkipOpening);
  Tap(kFirst);
  EXPECT_THAT(Board(), testing::AllOf(HasSubstr("!Sprout"), Not(HasSubstr("Chest"))));
  EXPECT_EQ(User().energy.Value(), 9);
}

TEST_F(FieldRulesTest, ARefusedDropCostsNothing) {
  const int& fullFields = CountOf<FieldFullMessage>();
  const auto well = Put("Well", kFirst);
  Put("Dud", kSecond);
  Tap(kSecond, 2);
  EXPECT_EQ(log.Count(LogLevel::Info, "Generation impossible. Generator charging."), 1);

  // With the well, the dud and the locked sprout, these trees fill all six cells, so it is the
  // full field that refuses the drop.
  for (const GridPoint point : {GridPoint{0, 2}, {1, 0}, {1, 1}}) Put("Tree", point);
  Tap(kFirst, 2);
  EXPECT_EQ(fullFields, 1);
  EXPECT_EQ(User().energy.Value(), 10);

  // Frees a cell, so that from here on the lack of energy is what stops the drop.
  Act(Field().ElementAt({1, 1}), ElementActionType::Delete);
  for (const int energy : {0, -3}) {
    User().energy.SetValue(energy);
    Tap(kFirst, 2);
  }
  EXPECT_EQ(well->generatorParameters->availableToDrop, 2);
}

TEST_F(FieldRulesTest, AConsumablePaysOnceAndLeavesAfterItsFlight) {
  // Each expected value is the new game's balance plus the gift: 30 + 5 for Coins, and 10 + 4 for
  // Snack, which passes the 10 where restoring stops. Of the three taps below, the second pays and
  // the third must not.
  const std::tuple<const char*, Bindable<int>*, int> cases[] = {{"Coins", &User().softCurrency, 35},
                                                                {"Gems", &User().hardCurrency, 15},
                                                                {"Snack", &User().energy, 14},
                                                                {"Star", &User().experience, 130},
                                                                {"Shears", &User().splitters, 3}};
  for (const auto& [name, balance, expected] : cases) {
    Put(name, kFirst);
    Tap(kFirst, 3);
    EXPECT_EQ(balance->Value(), expected) << name;
    EXPECT_EQ(Count(name), 1);
    test::RunSeconds(2);
    EXPECT_EQ(Count(name), 0);
  }
  EXPECT_EQ(Put("Coins", kFirst, true)->infoParameters.description, "Gives 5");
  Tap(kFirst, 2);
  EXPECT_EQ(User().softCurrency.Value(), 35);
}

TEST_F(FieldRulesTest, AClockGoesAtOnceAndSkipsTime) {
  const auto pot = Put("Pot", kSecond);
  Put("Clock", kFirst);
  Tap(kFirst, 2);
  EXPECT_EQ(Count("Clock"), 0);
  EXPECT_EQ(pot->generatorParameters->chargedCount, 2);
}

TEST_F(FieldRulesTest, AConsumableInFlightIsOutOfPlay) {
  const auto flying = Put("Coins", kFirst);
  Put("Coins", kSecond);
  Tap(kFirst, 2);
  Drag(kSecond, kFirst);
  Act(flying, ElementActionType::Delete);
  EXPECT_EQ(Board(), "Coins Coins . / . . !Sprout");

  // The flight of the first Coins is still running when a Tree takes its cell. The end of that
  // flight must not remove the newcomer.
  Bus().Fire(RemoveElementMessage{.removeAtPoint = kFirst});
  Put("Tree", kFirst);
  test::RunSeconds(2);
  EXPECT_EQ(Board(), "Tree Coins . / . . !Sprout");

  // Leaves in mid-flight: the payment is kept and the element does not come back, so the balance
  // is 30 + 5 + 5.
  Tap(kSecond, 2);
  Restart();
  EXPECT_EQ(Board(), "Tree . . / . . !Sprout");
  EXPECT_EQ(User().softCurrency.Value(), 40);
}

}  // namespace
}  // namespace paws::merge
