/*
 * Opens the inventory, element and level windows over a running board and compares what they show
 * with the model and the configuration. The tests act through taps and read a window's children by
 * scene path, so those paths and object names are part of what they rely on. Leaving a window
 * matters as much as opening it: the board must be within reach again, and prizes still in flight
 * must already be in the stock.
 */
#include "merge/board/board_test.h"
#include "merge/board/windows/element_info_window.h"
#include "merge/model/configs/configs_service.h"
#include "merge/model/player/elements_stock_service.h"
#include "merge/model/player/inventory_service.h"
#include "platform/scene/scenes.h"

namespace paws::merge {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

constexpr GridPoint kHere{3, 2};

const IConfigsService& Configs() { return *DiContainer::Get<IConfigsService>(); }

// The reference leads into the live scene, so ask again after the window has changed. The path
// must exist, as the found object is used at once.
const std::vector<SceneObject*>& ChildrenOf(std::string_view path) {
  return Scenes::FindObject(path)->Children();
}

class InventoryWindowTest : public BoardTest {
 protected:
  static std::vector<std::string> Cells() {
    std::vector<std::string> names;
    for (const SceneObject* cell : ChildrenOf("Windows/Grid")) names.push_back(cell->Name());
    return names;
  }

  // The game's own instance, not a copy, so sizes read here follow each purchase.
  InventoryServiceModel& inventory = *DiContainer::Get<InventoryServiceModel>();
};

TEST_F(InventoryWindowTest, GivesAnItemBackWhenThereIsRoomAndExplainsIt) {
  for (const char* kind : {"Garden#Tulip", "Treats#Bone"}) {
    board.Put(kind, kHere);
    player.Drag(board.Cell(kHere), "InventoryPanel/Bag");
  }
  // The board is full, so tapping the stored item in the window must change nothing.
  board.FillWith("Garden#Tree");
  player.Tap("InventoryPanel/Bag");
  TapInWindow("StoredItem");
  EXPECT_THAT(Cells(),
              ElementsAre("StoredItem", "StoredItem", "EmptyCell", "EmptyCell", "PaidCell"));

  board.Remove(kHere);
  player.Tap("StoredItem");
  EXPECT_EQ(board.KindAt(kHere), board.Kind("Garden#Tulip"));
  // The emptied slot keeps its place in the open window instead of closing up, while the panel
  // beside the board already lists just one item.
  EXPECT_THAT(Cells(),
              ElementsAre("EmptyCell", "StoredItem", "EmptyCell", "EmptyCell", "PaidCell"));
  EXPECT_EQ(ChildrenOf("InventoryPanel/Stored").size(), 1);

  player.Tap("StoredItem/About");
  player.Until("ElementInfoWindow/Chain");
  // One call for the element window and one for the inventory window beneath it; only then is the
  // board cell within reach.
  CloseWindow();
  CloseWindow();
  EXPECT_TRUE(Target(board.Cell(kHere)).IsReady());
}

TEST_F(InventoryWindowTest, SellsCellsAtRisingPricesUntilNoneIsLeft) {
  const int initialSize = inventory.inventorySize;
  user.softCurrency.SetValue(0);
  user.hardCurrency.SetValue(0);
  player.Tap("InventoryPanel/Bag");
  TapInWindow("PaidCell");
  EXPECT_EQ(inventory.inventorySize, initialSize);

  const auto& prices = Configs().GetInventoryConfig().paidCells;
  for (const CurrencySettings& price : prices) {
    // The paid cell stays last until the final price is paid, and its label follows the order of
    // the configured prices. The balance is set to the exact price in that entry's currency, so 0
    // afterwards shows that the full amount was taken.
    EXPECT_EQ(Cells().back(), "PaidCell");
    EXPECT_EQ(TextOf("PaidCell/Amount"), std::to_string(price.amount));
    auto& balance = price.currency == CurrencyType::Soft ? user.softCurrency : user.hardCurrency;
    balance.SetValue(price.amount);
    player.Tap("PaidCell");
    EXPECT_EQ(balance.Value(), 0);
  }
  EXPECT_EQ(inventory.inventorySize, initialSize + std::ssize(prices));
  EXPECT_THAT(Cells(),
              ElementsAreArray(std::vector<std::string>(inventory.inventorySize, "EmptyCell")));
}

using ElementInfoWindowTest = BoardTest;

TEST_F(ElementInfoWindowTest, ShowsTheChainAndItsSourcesAndLeadsOnToThem) {
  board.Put("Garden#Tree", kHere);
  board.Tap(kHere);
  player.Tap("InfoPanel/Info");
  player.Wait(0.5);
  EXPECT_EQ(TextOf("Windows/Title"), "Garden");
  EXPECT_EQ(ChildrenOf("Chain/Items").size(), 7);
  EXPECT_FALSE(Shows("Products"));
  EXPECT_EQ(TextOf("Sources/Heading"), "Create by merging items generated from:");

  // This step leads to a generator, whose product leads on to an element that it drops directly,
  // hence the other heading. The pages follow one another in a single window, so one close is
  // enough to reach the board.
  player.Tap("Sources/Step");
  player.Wait(0.5);
  EXPECT_EQ(TextOf("Products/Heading"), "Produce:");
  player.Tap("Products/Step");
  player.Wait(0.5);
  EXPECT_EQ(TextOf("Sources/Heading"), "Created from:");

  CloseWindow();
  EXPECT_TRUE(Target(board.Cell(kHere)).IsReady());
}

TEST_F(ElementInfoWindowTest, ShowsEveryElementOfTheCatalogueWithoutPanelsOverlapping) {
  for (const ElementConfig* element : Configs().GetConfigs()) {
    ElementInfoPresenter::Open(*element, true);
    player.Wait(0.4);
    ASSERT_TRUE(Shows("Chain/Step")) << element->AssetName();
    // The highest possible start lets the first panel pass. Each later one must have its top below
    // the last item of the panel before it: if that item ends at y = 300, the next top must be
    // under 300.
    float floor = std::numeric_limits<float>::max();
    for (const SceneObject* panel : ChildrenOf("ElementInfoWindow/Content")) {
      if (!panel->ActiveSelf()) continue;
      EXPECT_LT(Inspection::ScreenRect(*panel)->max.y, floor) << element->AssetName();
      // Measured from the last item rather than from the panel's own rectangle, so items that
      // spill over count too.
      floor = Inspection::ScreenRect(*panel->Find("Items")->Children().back())->min.y;
    }
  }
}

class LevelWindow : public BoardTest {
 protected:
  void LevelUp() {
    // One point more than the first level takes, so that 1 is left over and the second level's bar
    // starts at 1.
    user.experience.SetValue(Configs().GetLevelUpData(1).experience + 1);
    player.Step();
    EXPECT_TRUE(Shows("Level/Gift"));
    player.Tap("Hud/Level");
    TapInWindow("LevelUp");
    EXPECT_EQ(TextOf("Level/Number"), "2");
    EXPECT_FALSE(Shows("Level/Gift"));
  }
  static std::string SecondLevelsBar() {
    return "1/" + std::to_string(Configs().GetLevelUpData(2).experience);
  }

  // A reference to the live stock, whereas the prizes are a copy of the first level's bonuses,
  // made before a test can alter them.
  const std::deque<const ElementConfig*>& stock =
      DiContainer::Get<ElementsStockServiceModel>()->elements;
  const std::vector<const ElementConfig*> prizes = Configs().GetLevelUpData(1).bonuses;
};

TEST_F(LevelWindow, SendsThePrizesToTheStockWhichPlacesThemOldestFirst) {
  player.Tap("Hud/Level");
  player.Wait(0.5);
  EXPECT_FALSE(Target("LevelUp").IsReady());
  CloseWindow();

  LevelUp();
  // Until the flights have landed, the bar does not yet show the new level's figures; Settle lets
  // them finish.
  EXPECT_NE(TextOf("Experience"), SecondLevelsBar());
  board.Settle();
  EXPECT_EQ(TextOf("Experience"), SecondLevelsBar());
  EXPECT_EQ(ChildrenOf("Windows/Prizes").size(), Configs().GetLevelUpData(2).bonuses.size());
  CloseWindow();

  // On a full board the tap places nothing. Each pass then frees one cell, which takes the next
  // prize, so the order of the stock can be read at a single spot.
  board.FillWith("Garden#Tree");
  player.Tap("Stock");
  EXPECT_THAT(stock, ElementsAreArray(prizes));
  for (const ElementConfig* prize : prizes) {
    board.Remove(kHere);
    player.Tap("Stock");
    EXPECT_EQ(board.KindAt(kHere), prize);
  }
  EXPECT_THAT(stock, IsEmpty());
  EXPECT_FALSE(Shows("Stock"));
}

TEST_F(LevelWindow, ClosedDuringTheFlightsLosesNoPrize) {
  LevelUp();
  player.Tap("Windows/Close");
  player.Wait(0.3);
  EXPECT_FALSE(Shows("UserInfoWindow"));
  // The prizes are in the stock although the window went away in mid-flight, so they do not depend
  // on its animation.
  EXPECT_THAT(stock, ElementsAreArray(prizes));
  EXPECT_TRUE(Shows("Stock"));
  board.Settle();
}

TEST_F(LevelWindow, IsRefreshedAfterALevelWithoutPrizes) {
  // Alters the loaded configuration itself, so the game sees a first level without bonuses. With
  // nothing in flight the bar has to be right at once, without the Settle used above.
  Resources::Load<LevelUpConfig>("Configs/Puzzle/LevelUp").levelUp.front().bonuses.clear();
  LevelUp();
  EXPECT_EQ(TextOf("Experience"), SecondLevelsBar());
  EXPECT_TRUE(Shows("Prizes/Prize"));
}

}  // namespace
}  // namespace paws::merge
