/*
 * Plays the panels around the board as a player would: elements are put down, taps and drags go
 * through the driver, and results are read from the scene's texts and buttons as well as from the
 * model. Select puts one chosen element on a cleared board, and Offers tells which buttons then
 * apply to it. Waits matter, since notices, timers and flights run on game time. The energy and
 * inventory tests use the plain board fixture, and the split entry is checked across two runs of
 * the game.
 */
#include "merge/board/board_test.h"
#include "merge/model/configs/configs_service.h"
#include "merge/model/player/inventory_service.h"
#include "platform/core/workers.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

namespace paws::merge {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr GridPoint kHere{3, 2};
constexpr GridPoint kThere{5, 4};

class InfoPanel : public BoardTest {
 protected:
  // Lists the usable buttons in the fixed order of the names below, so ElementsAre can compare
  // them directly. A button that is absent from the scene or not interactable counts as not
  // offered.
  static std::vector<std::string> Offers() {
    std::vector<std::string> offers;
    for (const std::string name :
         {"Split", "Open", "SkipOpen", "SkipWithAd", "SkipCharge", "Unlock", "Sell", "Bin"}) {
      const SceneObject* button = Target("InfoPanel/" + name).Find();
      if (button != nullptr && button->Require<Button>().Interactable()) offers.push_back(name);
    }
    return offers;
  }
  static bool ShowsTimer() { return BoardPlayer::Cell(kHere).Find("Timer")->ActiveSelf(); }

  // Clears the board first, so a second Select in the same test starts without the earlier
  // element. The single tap only selects; a further tap on the cell is what uses the element.
  void Select(const char* kind, bool locked = false) {
    board.Clear();
    board.Put(kind, kHere, locked);
    board.Tap(kHere);
  }
};

TEST_F(InfoPanel, OffersWhatAppliesToTheSelectedElement) {
  Select("Garden#Seed");
  EXPECT_EQ(TextOf("Summary/Name"), "Seed");
  EXPECT_THAT(Offers(), ElementsAre("Sell", "Bin"));
  Select("Garden#Tulip");
  EXPECT_THAT(Offers(), ElementsAre("Split", "Sell", "Bin"));
  Select("Garden#Tulip", true);
  EXPECT_THAT(Offers(), ElementsAre("Unlock"));
  Select("Presents#Present");
  EXPECT_THAT(Offers(), ElementsAre("Open", "Sell"));
  Select("Savings#PiggyBank");
  EXPECT_THAT(Offers(), ElementsAre("SkipWithAd", "SkipCharge"));

  // Taking the selected element off the board has to end the selection too, without a tap
  // elsewhere.
  board.Remove(kHere);
  EXPECT_THAT(Offers(), IsEmpty());
  EXPECT_TRUE(Shows("InfoPanel/Idle"));
}

TEST_F(InfoPanel, SellsDeletesAndSplits) {
  user.softCurrency.SetValue(0);
  Select("Garden#Tulip");
  const std::string price = TextOf("Sell/Amount");
  player.Tap("InfoPanel/Sell");
  EXPECT_EQ(TextOf("Coins/Amount"), price);
  EXPECT_EQ(board.ViewAt(kHere), nullptr);

  Select("Garden#Tulip");
  player.Tap("InfoPanel/Bin");
  // Binning pays nothing, so the balance still equals the price of the one sale.
  EXPECT_EQ(TextOf("Coins/Amount"), price);
  EXPECT_EQ(board.ViewAt(kHere), nullptr);

  user.splitters.SetValue(7);
  Select("Garden#Tulip");
  EXPECT_EQ(TextOf("Split/Mark"), "7");
  player.Tap("InfoPanel/Split");
  board.Settle();
  EXPECT_EQ(board.Count("Garden#Catnip"), 2);
  // The cell now holds a Catnip; selecting it shows the splitters that are left, 7 - 1 = 6.
  board.Tap(kHere);
  EXPECT_EQ(TextOf("Split/Mark"), "6");
}

TEST_F(InfoPanel, UnlocksForCoinsOrSaysForAMomentThatTheyAreShort) {
  user.softCurrency.SetValue(0);
  Select("Garden#Tulip", true);
  player.Tap("InfoPanel/Unlock");
  player.Wait(0.5);
  EXPECT_TRUE(Shows("LowCashNotice"));
  player.Wait(3);
  EXPECT_FALSE(Shows("LowCashNotice"));

  // The balance is set to exactly the price on the button, so the purchase must succeed at
  // equality and leave 0.
  user.softCurrency.SetValue(std::stoi(TextOf("Unlock/Amount")));
  player.Tap("InfoPanel/Unlock");
  EXPECT_EQ(user.softCurrency.Value(), 0);
  EXPECT_THAT(Offers(), ElementsAre("Split", "Sell", "Bin"));
  // A move to another cell shows that the lock is gone from the element itself, not just from the
  // panel.
  board.Drag(kHere, kThere);
  EXPECT_EQ(board.KindAt(kThere), board.Kind("Garden#Tulip"));
}

TEST_F(InfoPanel, AGeneratorOpensWithTimeForGemsOrByAClock) {
  // Each way ends an opening that has 4.5 s left: waiting 5 s outlasts it, the button skips it,
  // and the hourglass, used up by its two taps, passes time for it. The last way selects the
  // generator again, because tapping the hourglass moved the selection.
  const Action ways[] = {[&] { player.Wait(5); }, [&] { player.Tap("InfoPanel/SkipOpen"); },
                         [&] {
                           board.Put("Clocks#Hourglass", kThere);
                           board.Tap(kThere, 2);
                           board.Tap(kHere);
                         }};
  // The numbers below rest on this opening time, so a changed configuration stops the test here.
  ASSERT_EQ(board.Kind("Presents#Present")->GeneratorSettings().openTime, 10);
  for (const Action& finish : ways) {
    Select("Presents#Present");
    EXPECT_TRUE(Shows("Asleep"));
    player.Tap("InfoPanel/Open");
    player.Wait(5.5);
    // After 5.5 of 10 s, 4.5 s remain: the text drops the fraction, and the fill shows the elapsed
    // share, 5.5 / 10 = 0.55.
    EXPECT_EQ(TextOf("Opening/Timer"), "00:04");
    EXPECT_NEAR(board.Cell(kHere).Find("Timer/Fill")->Require<Image>().FillAmount(), 0.55, 0.01);

    finish();
    EXPECT_FALSE(ShowsTimer());
    EXPECT_FALSE(Shows("Asleep"));
    EXPECT_THAT(Offers(), ElementsAre("Sell"));
    board.Tap(kHere);
    // The generator and its one drop. In the third way this also shows that the hourglass is gone.
    EXPECT_EQ(board.Field().fieldElements.size(), 2);
    board.Settle();
  }
}

TEST_F(InfoPanel, SaysWhyASecondGeneratorDoesNotOpen) {
  Select("Presents#Present");
  player.Wait(0.1);
  EXPECT_TRUE(Shows("ClosedNote"));
  player.Tap("InfoPanel/Open");
  player.Wait(0.1);
  EXPECT_FALSE(Shows("ClosedNote"));
  EXPECT_FALSE(Shows("OpeningNotice"));
  // The first generator is still opening, so this one can be selected but not started.
  board.Put("Presents#Present", kThere);
  board.Tap(kThere);
  player.Wait(0.1);
  EXPECT_TRUE(Shows("ClosedNote"));
  player.Tap("InfoPanel/Open");
  player.Wait(0.5);
  EXPECT_TRUE(Shows("OpeningNotice"));
  EXPECT_FALSE(Shows("ClosedNote")) << "two notices in one place";
  EXPECT_FALSE(board.Field().ElementAt(kThere)->IsOpening());
  player.Wait(3);
  EXPECT_FALSE(Shows("OpeningNotice"));
}

TEST_F(InfoPanel, AnEmptyGeneratorRefillsWithTimeOrForGems) {
  Select("Savings#PiggyBank");
  // Select has already tapped once, so this tap tries to draw from a generator that holds nothing.
  board.Tap(kHere);
  player.Wait(0.5);
  EXPECT_TRUE(Shows("ChargingNotice"));
  player.Wait(3);
  EXPECT_FALSE(Shows("ChargingNotice"));

  const Action ways[] = {[&] { player.Wait(31); }, [&] { player.Tap("InfoPanel/SkipCharge"); }};
  for (const Action& finish : ways) {
    Select("Savings#PiggyBank");
    EXPECT_TRUE(ShowsTimer());
    finish();
    EXPECT_FALSE(ShowsTimer());
    EXPECT_THAT(Offers(), testing::Not(testing::Contains("SkipCharge")));
  }
}

TEST_F(InfoPanel, LetsGoOfAConsumableOnceItHasPaidOutThoughItIsStillFlying) {
  Select("Stars#Star");
  EXPECT_EQ(TextOf("Summary/Name"), "Star");
  board.Tap(kHere);
  // One frame is enough for the payout but not for the flight, so the element is still on the
  // field and the panel must let go of it regardless. The assertion guards that premise.
  player.Step();
  ASSERT_TRUE(board.Field().fieldElements.contains(kHere)) << "the flight has already ended";
  EXPECT_TRUE(Shows("InfoPanel/Idle"));
  EXPECT_FALSE(Shows("Summary/Name"));
  EXPECT_THAT(Offers(), IsEmpty());

  // A new selection during the flight is described as usual.
  board.Put("Garden#Seed", kThere);
  board.Tap(kThere);
  EXPECT_EQ(TextOf("Summary/Name"), "Seed");
}

TEST_F(InfoPanel, EveryElementsWordsFitAtAReadableSize) {
  constexpr float kSmallestLettering = 28;
  for (const ElementConfig* kind : DiContainer::Get<IConfigsService>()->GetConfigs()) {
    board.Clear();
    board.Put(*kind, kHere);
    if (auto& charge = board.Field().ElementAt(kHere)->generatorParameters) {
      charge->availableToDrop = 0;  // which brings up the most buttons
    }
    board.Tap(kHere);
    for (const Text* text : Target("InfoPanel").Find()->GetAllInChildren<Text>()) {
      if (!text->Object().ActiveInHierarchy() || text->GetText().empty()) continue;
      EXPECT_GE(text->Typeset().fontSize, kSmallestLettering) << text->GetText();
    }
  }
}

/// The worker loads the saved game beside the frames, as it does for a player; the split entry
/// follows the splitters only from the first selection, once the worker is done with them.
TEST(SplitEntry, ShowsTheSplittersOfTheSavedGameWhileTheWorkerRunsFree) {
  // The installation outlives both runs, so the second one starts from what the first has saved.
  test::Installation game;
  game.Run([](Driver& player) {
    const BoardPlayer board(player);
    BoardPlayer::User().splitters.SetValue(7);
  });
  game.Run([](Driver& player) {
    Workers::SetLockstep(false);
    BoardPlayer board(player);
    board.Put("Garden#Tulip", kHere);
    board.Tap(kHere);
    EXPECT_EQ(Inspection::TextOf(*Target("Split/Mark").Find()), "7");
  });
}

using Hud = BoardTest;

TEST_F(Hud, TheEnergyBarCountsDownToEachPointAndHidesAtTheCap) {
  const GameConfig& config = DiContainer::Get<IConfigsService>()->GetGameConfig();
  EXPECT_FALSE(Shows("Energy/Countdown"));
  user.energy.SetValue(config.energyCap - 2);
  // One and a half periods give one point, from cap - 2 to cap - 1, and leave the bar halfway to
  // the next.
  player.Wait(config.energyRestoreTime * 1.5);
  EXPECT_EQ(TextOf("Energy/Amount"), std::to_string(config.energyCap - 1));
  const auto& bar = Target("Energy/Countdown").Find()->Require<Slider>();
  EXPECT_NEAR(bar.Value() / bar.MaxValue(), 0.5, 0.05);

  // Half a period completes the last point; the other half must add nothing beyond the cap.
  player.Wait(config.energyRestoreTime);
  EXPECT_EQ(user.energy.Value(), config.energyCap);
  EXPECT_FALSE(Shows("Energy/Countdown"));
}

using InventoryPanel = BoardTest;

TEST_F(InventoryPanel, StoresDropsUntilItIsFullAndGivesThemBackWhileThereIsRoom) {
  const auto& inventory = *DiContainer::Get<InventoryServiceModel>();
  board.Put("Garden#Tulip", kHere);
  player.Drag(board.Cell(kHere), "InfoPanel");
  EXPECT_THAT(inventory.inventoryElements, IsEmpty());

  // Fills each slot with one drop: the Tulip first, into the bag, then Seeds into the tray. Each
  // pass puts a new Seed down, so one is left over on the board when the inventory is full.
  for (int drop = 0; drop < inventory.inventorySize; ++drop) {
    player.Drag(board.Cell(kHere), drop == 0 ? "InventoryPanel/Bag" : "InventoryPanel/Tray");
    ASSERT_EQ(board.KindAt(kHere), nullptr);
    board.Put("Garden#Seed", kHere);
  }
  player.Drag(board.Cell(kHere), "InventoryPanel/Tray");
  EXPECT_NE(board.KindAt(kHere), nullptr);

  // With no free cell, the tapped item has to stay stored.
  board.FillWith("Garden#Tree");
  player.Tap("InventoryPanelItem");
  EXPECT_TRUE(inventory.IsFull());

  board.Clear();
  // The first item stored is the first to come back, and the invitation stays away while others
  // remain.
  player.Tap("InventoryPanelItem");
  EXPECT_EQ(board.Count("Garden#Tulip"), 1);
  EXPECT_FALSE(Shows("Invitation"));
  while (Shows("InventoryPanelItem")) player.Tap("InventoryPanelItem");
  // One slot held the Tulip, hence one Seed fewer than there are slots.
  EXPECT_EQ(board.Count("Garden#Seed"), inventory.inventorySize - 1);
  EXPECT_THAT(inventory.inventoryElements, IsEmpty());
  EXPECT_TRUE(Shows("Invitation"));
}

}  // namespace
}  // namespace paws::merge
