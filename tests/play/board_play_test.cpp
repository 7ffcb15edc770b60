/*
 * Plays the merge board as a player would and checks that its state holds together. A fixed
 * session is played, described as text and compared with the same description after a restart. Two
 * tests follow an advertisement that skips a generator's charging, one of them with the charge
 * ending meanwhile. The last plays random moves and, after each, compares the cells, their views
 * and the list of generators with one another.
 */
#include <cstdlib>
#include <set>

#include <fmt/core.h>

#include "merge/board/board_test.h"
#include "merge/board/elements/field_element_presenter.h"
#include "merge/board/field/field_cell_component.h"
#include "merge/model/configs/configs_service.h"
#include "merge/model/messages.h"
#include "merge/model/player/elements_stock_service.h"
#include "merge/model/player/inventory_service.h"
#include "platform/core/random.h"
#include "platform/ui/pointer.h"

namespace paws::merge {
namespace {

/// Everything the player owns but energy, which comes back by itself; the board as its views show
/// it.
std::string Possessions() {
  // The result is plain text, so a difference after a restart shows up in the failure message as
  // the lines that changed.
  const UserServiceModel& user = BoardPlayer::User();
  const auto& inventory = *DiContainer::Get<InventoryServiceModel>();
  std::string text =
      fmt::format("level {} with {}, {} coins, {} gems, {} splitters, {} cells\n",
                  user.level.Value(), user.experience.Value(), user.softCurrency.Value(),
                  user.hardCurrency.Value(), user.splitters.Value(), inventory.inventorySize);
  for (const auto& [point, cell] : BoardPlayer::Field().cellComponents) {
    const IFieldElementPresenter* view = cell->FieldElementPresenter();
    // An empty cell has no presenter and adds no line.
    if (view == nullptr) continue;
    text += fmt::format("{} locked {} closed {}\n", view->GetView().Object().Name(),
                        view->IsLocked(), view->Element()->generatorOpenParameters.has_value());
  }
  for (const auto& element : inventory.inventoryElements) {
    text += "stored " + element->infoParameters.name + "\n";
  }
  for (const auto* element : DiContainer::Get<ElementsStockServiceModel>()->elements) {
    text += "waiting " + element->AssetName() + "\n";
  }
  return text;
}

GridPoint Find(std::string_view kind) {
  for (const auto& [point, element] : BoardPlayer::Field().fieldElements) {
    // Kinds are compared by the address of their configuration. Blocked elements are passed over,
    // as the session needs one it can act on.
    if (&element->Config() == BoardPlayer::Kind(kind) && !element->infoParameters.isBlocked) {
      return point;
    }
  }
  // Throwing ends the session at the step whose element is absent, where a default point would
  // send later taps to the wrong cell.
  throw DriveError(fmt::format("no {} is on the board", kind));
}

/// A little of everything, from the starting board and by the pointer alone.
std::string PlayASession(Driver& player) {
  BoardPlayer board(player);
  // The tap selects the element, which fills the info panel, and only then can the panel's button
  // be pressed.
  const auto act = [&](GridPoint point, const std::string& action) {
    board.Tap(point);
    player.TapWhenReady("InfoPanel/" + action, 1);
    board.Settle();
  };
  // The pause comes first because the window was opened by the step before and needs time to come
  // up.
  const auto inWindow = [&](const Target& target) {
    player.Wait(0.5);
    player.TapWhenReady(target, 1);
    board.Settle();
  };

  // These steps build on one another: the drag merges two elements into 1, 3, the split leaves one
  // of them there, and that one is sold. The fixed points rely on the starting board.
  board.Drag({1, 2}, {1, 3});
  act({1, 3}, "Split");
  act({1, 3}, "Sell");
  act(Find("Garden#Seed"), "Bin");
  // The taps have to yield at least two seeds, because the next two drags each look for one.
  board.Tap(Find("Planters#FlowerPot"), 4);
  board.Settle();
  player.Drag(board.Cell(Find("Garden#Seed")), "InventoryPanel/Tray");
  player.Drag(board.Cell(Find("Garden#Seed")), "InventoryPanel/Tray");
  // Some of the three elements put away must still be stored at the end, as the test looks for a
  // "stored " line.
  player.Drag(board.Cell(Find("Planters#FlowerPot")), "InventoryPanel/Tray");
  player.Tap("InventoryPanelItem");
  player.Tap("InventoryPanel/Bag");
  inWindow("StoredItem");
  inWindow("PaidCell");
  inWindow("Windows/Close");
  player.Wait(0.5);

  // A seed's chain, one of the generators it comes from, and what that one drops.
  act(Find("Garden#Seed"), "Info");
  inWindow("Sources/Step");
  inWindow("Products/Step");
  inWindow("Windows/Close");
  player.Wait(0.5);

  act(Find("VetKits#Kit"), "Open");
  player.Tap("InfoPanel/SkipOpen");
  act({7, 0}, "Unlock");
  board.Tap({7, 0});
  board.Settle();
  // The steps so far must have earned enough experience for level 2, or the LevelUp button does
  // not become ready. Adding or dropping steps above can upset this.
  player.Tap("Hud/Level");
  inWindow("LevelUp");
  inWindow("Windows/Close");
  player.Wait(0.5);
  player.Tap("Stock");
  board.Settle();
  return Possessions();
}

TEST(BoardPlay, IsFoundAsItWasLeftAfterARestart) {
  test::Installation game;
  const std::string left = game.RunFor(PlayASession);
  // These signs show that the session really did its work. Without them two equally bare
  // descriptions would also match.
  for (const char* sign : {"level 2", "5 cells", "stored ", "waiting ", "Present"}) {
    EXPECT_THAT(left, testing::HasSubstr(sign));
  }
  EXPECT_EQ(left, game.RunFor([](Driver& player) {
    // The board is created for its effect alone: Possessions reads the cells' views, so the board
    // has to be up.
    const BoardPlayer board(player);
    return Possessions();
  }));
}

TEST(BoardPlay, AnAdvertisementRefillsAGeneratorOnceItIsWatched) {
  const test::Installation game;
  Driver player(game.options);
  BoardPlayer board(player);
  board.Put("Savings#PiggyBank", {3, 3});
  // A reference into the element on the board, so the checks below see its live values. The
  // element must stay there until the end.
  const GeneratorParameters& charge = *board.Field().ElementAt({3, 3})->generatorParameters;
  board.Tap({3, 3});
  player.Tap("InfoPanel/SkipWithAd");
  player.Until("AdDone");
  // Nothing is granted while the finished advertisement is still on screen; the tap that closes it
  // brings the charge.
  EXPECT_EQ(charge.availableToDrop, 0);
  player.Tap("AdDone");
  player.Wait(1);
  EXPECT_GT(charge.availableToDrop, 0);
}

TEST(BoardPlay, AnAdvertisementWatchedToItsEndSoundsItsSkipAlsoWhenTheChargeEndedMeanwhile) {
  const test::Installation game;
  Driver player(game.options);
  BoardPlayer board(player);
  board.Put("Savings#PiggyBank", {3, 3});
  const GeneratorParameters& charge = *board.Field().ElementAt({3, 3})->generatorParameters;
  // Its first coins are 3 s away, and the advert takes longer than that.
  ASSERT_TRUE(player.WaitFor([&] { return charge.minDropChargeTime.Value() <= 3; }, 60));
  board.Tap({3, 3});
  player.Tap("InfoPanel/SkipWithAd");
  player.Until("AdDone");
  // Confirms that the charge ended by itself during the advertisement, or the test would only
  // repeat the ordinary case.
  ASSERT_GT(charge.availableToDrop, 0);
  // Created just before the tap, so the list holds no earlier sounds and can be required to have
  // exactly one.
  const test::PlayedClips played;
  player.Tap("AdDone");
  player.Wait(1);
  EXPECT_THAT(played.Paths(), testing::ElementsAre("Sounds/SkipCharging"));
}

/// Set PAWS_FULL_SIZE for a longer game.
class RandomPlay : public BoardTest {
 protected:
  static GridPoint AnyCell() {
    const FieldLogicModel& field = BoardPlayer::Field();
    // The first coordinate runs over the height and the second over the width; the upper ends are
    // excluded.
    return {Random::Range(0, field.fieldHeight), Random::Range(0, field.fieldWidth)};
  }
  static Vec2 Near(const Target& target) {
    return target.ScreenPoint() + Vec2(Random::Range(-20.0F, 20.0F), Random::Range(-20.0F, 20.0F));
  }
  /// Where an element like the one at `point` stands, or any cell.
  static GridPoint PartnerOf(GridPoint point) {
    // When the point is empty no element matches its kind, and the search falls through to a
    // random cell.
    for (const auto& [other, element] : BoardPlayer::Field().fieldElements) {
      if (other != point && &element->Config() == BoardPlayer::KindAt(point)) return other;
    }
    return AnyCell();
  }

  void Pause(int mostFrames) {
    for (int frames = Random::Range(0, mostFrames + 1); frames > 0; --frames) player.Step();
  }

  void DragAtRandom() {
    const GridPoint from = AnyCell();
    const int aim = Random::Range(0, 10);
    // Of the ten values one goes to the tray, one to the coins, four to a matching element and
    // four to a random cell. The matching share is what makes merges frequent enough.
    const Vec2 end = aim == 0   ? Near("InventoryPanel/Tray")
                     : aim == 1 ? Near("Hud/Coins")
                                : Near(board.Cell(aim < 6 ? PartnerOf(from) : AnyCell()));
    // The pointer is driven directly, so that frames can pass and an element can vanish between
    // the press and the release.
    Pointer::Press(Near(board.Cell(from)));
    Pause(3);
    Pointer::Move(end);
    // An order may be served meanwhile.
    if (Random::Range(0, 20) == 0) board.Remove(Random::Range(0, 2) == 0 ? from : AnyCell());
    Pause(20);
    Pointer::Release(end);
  }

  void TapAButton() {
    static const std::vector<std::string> buttons = {
        "InfoPanel/Split",    "InfoPanel/Open",     "InfoPanel/SkipOpen", "InfoPanel/SkipCharge",
        "InfoPanel/Unlock",   "InfoPanel/Sell",     "InfoPanel/Bin",      "InfoPanel/Info",
        "InventoryPanelItem", "InventoryPanel/Bag", "Hud/Level",          "StockPlace/Stock"};
    static const std::vector<std::string> inWindows = {
        "Windows/Close", "StoredItem", "StoredItem/About", "PaidCell", "LevelUp", "Windows/Step"};
    const Target button = Random::Pick(IsWindowOpen() ? inWindows : buttons);
    // Many of these names are not on screen at a given moment, and then the move does nothing.
    if (button.IsReady()) player.Tap(button);
  }

  /// Keeps the game going: the player is never poor, and every kind of element turns up.
  void Supply() {
    for (auto* balance : {&user.energy, &user.softCurrency, &user.hardCurrency, &user.splitters}) {
      // A balance under 20 is lifted to 90, so neither energy nor money stops the game.
      if (balance->Value() < 20) balance->SetValue(90);
    }
    const GridPoint point = AnyCell();
    // Fills an empty cell in one try out of four, which lets the board grow crowded without
    // overwriting anything.
    if (board.KindAt(point) != nullptr || Random::Range(0, 4) != 0) return;
    const auto* chain = Random::Pick(
        DiContainer::Get<IConfigsService>()->GetLevelConfig().evolutionsScheme->Evolution());
    // Takes the first or second element of the chain. The remainder keeps the index at 0 for a
    // chain of one, and the chain must not be empty.
    board.Put(*chain->chain[Random::Range(0, 2) % chain->chain.size()], point,
              Random::Range(0, 8) == 0);
  }

  static bool IsWindowOpen() { return Shows("Windows/Blackout"); }

  // A failed assertion leaves only this function, so the caller has to check for fatal failures
  // itself.
  static void ExpectAgreement() {
    const FieldLogicModel& field = BoardPlayer::Field();
    // A multiset, so a generator registered twice in the field's list is noticed as well as one
    // left out.
    std::multiset<FieldElementPtr> generators;
    int framed = 0;
    for (const auto& [point, cell] : field.cellComponents) {
      IFieldElementPresenter* view = cell->FieldElementPresenter();
      const FieldElementPtr element = field.ElementAt(point);
      const bool isFramed = cell->Object().Find("Selector")->ActiveSelf();
      framed += isFramed ? 1 : 0;
      ASSERT_EQ(view != nullptr ? view->Element() : nullptr, element) << point.ToString();
      // A view left behind by a merge or a removal would make this count too high.
      ASSERT_EQ(cell->ObjectContainer().Object().Children().size(), element ? 1 : 0);
      ASSERT_EQ(isFramed, view != nullptr && view->GetModel().Selected()) << point.ToString();
      if (!element) continue;
      ASSERT_EQ(element->Point(), point);
      ASSERT_EQ(view->GetModel().point, point);
      ASSERT_EQ(view->IsLocked(), element->infoParameters.isBlocked);
      // A view may be away from its cell's centre only while it is busy, for example during a
      // move.
      ASSERT_TRUE(view->IsBusy() || glm::length(view->GetTransform().LocalPosition()) < 0.01F);
      if (element->generatorParameters) generators.insert(element);
    }
    ASSERT_LE(framed, 1);
    ASSERT_EQ(std::multiset(field.allGenerators.begin(), field.allGenerators.end()), generators);
    ASSERT_TRUE(!field.openingGenerator || generators.contains(field.openingGenerator));
  }
};

TEST_F(RandomPlay, LeavesViewsMapAndGeneratorsInAgreement) {
  const int moves = test::Size(1500, 20'000);
  int merges = 0;
  board.Bus().AddListener<MergeElementsMessage>([&](const MergeElementsMessage&) { ++merges; });

  for (int move = 0; move < moves; ++move) {
    Supply();
    const int choice = Random::Range(0, 10);
    // With no window open, three moves in ten press a button, three tap a cell and four drag. An
    // open window raises the buttons to nine in ten, so that it soon gets closed, and leaves one
    // for a drag against it.
    if (choice < 3 || (IsWindowOpen() && choice < 9)) {
      TapAButton();
    } else if (choice < 6) {
      board.Tap(AnyCell(), Random::Range(1, 5));
    } else {
      DragAtRandom();
    }
    // One frame passes before the check, so that the views can catch up with the move.
    player.Step();
    ASSERT_NO_FATAL_FAILURE(ExpectAgreement()) << "after move " << move;
    Pause(4);
  }
  // Of 1500 moves more than 15 must end in a merge. Otherwise the board could agree with itself
  // merely because nothing happened on it.
  EXPECT_GT(merges, moves / 100) << "something kept the pointer from the board";
}

}  // namespace
}  // namespace paws::merge
