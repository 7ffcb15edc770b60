/*
 * Applies element actions directly to the rules and compares the whole board as text. The board
 * has two rows of three cells, where "." is a free cell and "!" marks a locked element; it starts
 * with a locked Sprout at row 1, column 2.
 */
#include "merge/model/rules_fixture.h"

namespace paws::merge {
namespace {

using enum ElementActionType;

class ElementActions : public RulesFixture {
 protected:
  ElementActions() { Load(); }
};

TEST_F(ElementActions, SellingPaysAndDeletingSparesGeneratorsAndLockedElements) {
  const auto seed = Put("Seed", {0, 0});
  const auto sprout = Field().ElementAt({1, 2});
  Act(seed, Common);
  Act(Put("Well", {0, 1}), Delete);
  Act(Put("Tree", {0, 2}), Delete);
  Act(sprout, Delete);
  EXPECT_EQ(Board(), "Seed Well . / . . !Sprout");

  Act(seed, Sell);
  Act(sprout, Sell);
  EXPECT_EQ(Board(), ". Well . / . . .");
  EXPECT_EQ(User().softCurrency.Value(), 33);
  EXPECT_EQ(User().hardCurrency.Value(), 7);
}

TEST_F(ElementActions, UnlockingNeedsItsPrice) {
  Act(Put("Seed", {0, 0}, true), Unlock);
  Act(Put("Seed", {0, 1}, true), Unlock);
  // The second Seed stays locked, since the 10 left after the first does not cover the same price
  // again.
  EXPECT_EQ(Board(), "Seed !Seed . / . . !Sprout");
  EXPECT_EQ(User().softCurrency.Value(), 10);
}

TEST_F(ElementActions, SplittingNeedsALowerStepAFreeCellAndItsPrice) {
  const auto sprout = Put("Sprout", {0, 0});
  Act(Put("Seed", {0, 1}), Split);
  for (const GridPoint point : {GridPoint{0, 2}, {1, 0}, {1, 1}}) Put("Tree", point);
  // Six elements fill the board, so this Split is refused and the one splitter is kept.
  Act(sprout, Split);
  EXPECT_EQ(User().splitters.Value(), 1);

  Act(Field().ElementAt({1, 0}), Delete);
  Act(sprout, Split);
  Act(Field().ElementAt({1, 1}), Delete);
  Act(Field().ElementAt({1, 2}), Split);
  EXPECT_EQ(Board(), "Seed Seed Tree / Seed . !Sprout");
  EXPECT_EQ(User().splitters.Value(), 0);
}

TEST_F(ElementActions, ALateActionDoesNothing) {
  // The handle outlives the element. Tree then takes the same cell, so an action that went by
  // position would hit the wrong element.
  const auto gone = Put("Seed", {0, 0});
  Act(gone, Delete);
  Put("Tree", {0, 0});
  for (const auto action :
       {Delete, SkipCharging, SkipOpening, Sell, Split, Open, Unlock, SkipChargingwatchVideo}) {
    Act(nullptr, action);
    Act(gone, action);
  }
  EXPECT_EQ(Board(), "Tree . . / . . !Sprout");
  EXPECT_EQ(User().softCurrency.Value(), 30);
}

}  // namespace
}  // namespace paws::merge
