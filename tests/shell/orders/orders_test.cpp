/*
 * Plays the puzzle's customer orders through a scripted player and checks what is paid, saved and
 * shown. The helpers put elements on the board by message, count them and store a level before the
 * puzzle opens; ServeEveryone then fills and presses the whole row of cards. Tests about saving
 * carry a figure from one run of an installation to the next, and use RunAndKill where the state
 * must already be on disk. The pending balance in PrefsHandler and the user's balance inside the
 * puzzle are separate, and several checks turn on which of them was paid.
 */
#include <fmt/format.h>

#include "clinic/world/money/money_stack_behaviour.h"
#include "clinic/world/zones/zone.h"
#include "framework/di/di_container.h"
#include "framework/messages/message_bus.h"
#include "merge/board/field/field_logic_model.h"
#include "merge/model/configs/configs_service.h"
#include "merge/model/field/game_field_service.h"
#include "merge/model/messages.h"
#include "merge/model/player/elements_stock_service.h"
#include "merge/model/player/user_service_model.h"
#include "merge/model/saves/game_save_service.h"
#include "platform/content/resources.h"
#include "platform/scene/scenes.h"
#include "platform/services/local/local_services.h"
#include "platform/ui/button.h"
#include "shell/orders/customer.h"
#include "shell/orders/customer_manager.h"
#include "shell/prefs_handler.h"
#include "shell/puzzle/game_manager.h"
#include "shell/puzzle_progress.h"
#include "shell/rewards/level_reward_panel.h"
#include "shell/rewards/reward_level.h"
#include "shell/rewards/reward_list.h"
#include "shell/scenes/environment_manager.h"
#include "support/installation.h"
#include "support/lookup.h"
#include "support/order_solver.h"
#include "support/testing.h"

namespace paws::shell {
namespace {

using merge::ElementConfig;
using test::OrderSolver;

merge::FieldLogicModel& Field() { return *DiContainer::Get<merge::FieldLogicModel>(); }
merge::UserServiceModel& User() { return *DiContainer::Get<merge::UserServiceModel>(); }
const auto& Customers() { return Scenes::FindComponent<CustomerManager>()->Customers(); }

// Gives 0 when the stock holds no list at all, so callers need no check of their own.
size_t InStock() {
  const auto stock = DiContainer::Get<merge::IElementsStockService>()->GetData();
  return stock.elements ? stock.elements->size() : 0;
}

// Puts one element on a free cell. Both the element and the message need the cell, so it is chosen
// first, and value() throws when the board is full. The message takes effect at once, so a second
// call in the same frame finds another cell.
void Place(const ElementConfig* kind, bool blocked = false) {
  const auto& field = *DiContainer::Get<merge::IGameFieldService>();
  const merge::GridPoint cell = field.GetFreeCell().value();
  DiContainer::Get<IMessageBus>()->Fire(merge::CreateElementMessage{
      .newElement = field.CreateNewElement(kind, cell, blocked), .toPoint = cell});
}

// Compares kinds by address, as elements of one kind share one loaded config. Locked and free
// copies are counted apart: with two free and one locked, the default call gives 2.
int OnBoard(const ElementConfig* kind, bool blocked = false) {
  return static_cast<int>(std::ranges::count_if(Field().fieldElements, [&](const auto& entry) {
    return &entry.second->Config() == kind && entry.second->infoParameters.isBlocked == blocked;
  }));
}

/// Opens the puzzle at a level with that many cards stored as waiting.
void EnterLevel(Driver& player, int level, int cardsLeft = 0) {
  // Both values must be stored before the puzzle opens, as it reads them on entry. Level 3 with
  // two cards left sets CurrentPuzzleLevel3 to 2.
  Prefs::SetInt(PuzzleProgress::kLevelKey, level);
  Prefs::SetInt(fmt::format("CurrentPuzzleLevel{}", level), cardsLeft);
  OrderSolver(player).EnterPuzzle();
}

/// Fills every order, and presses every card's button twice in one frame.
void ServeEveryone(Driver& player) {
  // Nothing is served until everything is placed, so the board needs room for the orders of the
  // whole row.
  for (const Customer* customer : Customers()) {
    for (const ElementConfig* kind : customer->Elements()) Place(kind);
  }
  player.Wait(0.5);
  // No frame passes between these presses, so all cards finish together and each second press
  // meets a delivery already begun. Neither may be paid for twice.
  for (const Customer* customer : Customers()) {
    customer->ClearButton().Require<Button>().OnClick().Raise();
    customer->ClearButton().Require<Button>().OnClick().Raise();
  }
  player.Wait(1);
}

TEST(Orders, ADeliveryTakesEveryFreeCopyAndTheRestOfTheRowSurvivesARestart) {
  test::Installation game;
  const std::string cardsLeft = game.RunFor([](Driver& player) {
    // Far more cards than the level has, so the row must come out at the length of the level's own
    // list.
    EnterLevel(player, 3, 999);
    const size_t cards = Customers().size();
    EXPECT_EQ(cards, Resources::Load<LevelCustomerHandler>("Configs/Puzzle/Orders#Levels")
                         .levels[3]
                         .levelsCustomer.size());
    const Customer& customer = *Customers().back();
    const ElementKinds order = customer.Elements();
    // Locked copies go down first and alone, to show that they do not fill an order.
    for (const ElementConfig* kind : order) Place(kind, true);
    player.Wait(0.5);
    EXPECT_FALSE(customer.IsFulfilled());

    // Counted rather than assumed, since the board may hold locked copies of its own.
    const int locked = OnBoard(order[0], true);
    for (const ElementConfig* kind : order) Place(kind);
    // One free copy more than the order asks for. The delivery takes it as well, so the free count
    // ends at 0, not 1.
    Place(order[0]);
    player.TapWhenReady("Serve");
    // This card was the last of the row; being ready to serve has moved it to the front.
    EXPECT_EQ(customer.Object().SiblingIndex(), 0);
    player.Wait(1);
    EXPECT_EQ(OnBoard(order[0]), 0);
    EXPECT_EQ(OnBoard(order[0], true), locked);
    return std::to_string(cards - 1);
  });
  game.Run([&](Driver& player) {
    // EnterLevel would overwrite the stored number of cards, which is just what this run has to
    // read back.
    OrderSolver(player).EnterPuzzle();
    EXPECT_EQ(std::to_string(Customers().size()), cardsLeft);
  });
}

// Should the board be written as the card leaves, a kill then must not take both its elements and
// the card's departure.
TEST(Orders, ADeliveryIsKeptOnceTheBoardHasGivenItsElements) {
  test::Installation game;
  const std::string cardsLeft = game.RunFor([](Driver& player) {
    EnterLevel(player, 3, 999);
    return std::to_string(Customers().size() - 1);
  });
  game.RunAndKill([](Driver& player) {
    OrderSolver(player).EnterPuzzle();
    const size_t cards = Customers().size();
    for (const ElementConfig* kind : Customers().back()->Elements()) Place(kind);
    player.TapWhenReady("Serve");
    EXPECT_TRUE(player.WaitFor([&] { return Customers().size() < cards; }));
    // From here the elements are gone from the saved board. If the card's departure were not
    // stored by now, the kill would bring the card back with nothing left to serve it.
    EXPECT_TRUE(DiContainer::Get<merge::IGameSaveService>()->Flush());
  });
  game.Run([&](Driver& player) {
    OrderSolver(player).EnterPuzzle();
    EXPECT_EQ(std::to_string(Customers().size()), cardsLeft);
  });
}

TEST(Orders, CardsFinishingTogetherCompleteTheLevelOnceAndAKillKeepsIt) {
  test::Installation game;
  const std::string coins = game.RunFor([](Driver& player) {
    // The last level with two cards: it takes both to complete it, and the level after it must be
    // 0 again.
    EnterLevel(player, PuzzleProgress::kLevelCount - 1, 2);
    // Ten coins for one completion. Paying once for each card would give 20.
    return std::to_string(User().softCurrency.Value() + 10);
  });
  game.RunAndKill([](Driver& player) {
    OrderSolver(player).EnterPuzzle();
    int payments = 0;
    EnvironmentManager::Instance().OnMoneyRewardZone1().Add([&](int) { ++payments; });
    ServeEveryone(player);
    EXPECT_EQ(payments, 1);
  });
  game.Run([&](Driver& player) {
    OrderSolver(player).EnterPuzzle();
    EXPECT_EQ(PuzzleProgress::Level(), 0);
    EXPECT_EQ(std::to_string(User().softCurrency.Value()), coins);
    EXPECT_EQ(InStock(), 2U);
  });
}

TEST(Orders, ACompletedLevelPaysTheClinicWhatThatLevelIsWorth) {
  const test::Installation game;
  Driver player(game.options);
  PuzzleProgress::FinishTutorial();
  std::vector<int> paid;
  // One visit after another, and round from the last level to the first.
  for (const int level : {1, 2, 9, PuzzleProgress::kLevelCount - 1, 0}) {
    EnterLevel(player, level, 1);
    const auto& rewards = GameManager::Instance()->Object().Require<Reward_Level>();
    const auto worthOf = [&](int other) {
      // Wraps at both ends, so the neighbour before level 0 is the last level and the one after
      // the last is level 0.
      return rewards.LevelRewardMoneyAmount((other + PuzzleProgress::kLevelCount) %
                                            PuzzleProgress::kLevelCount);
    };
    const int worth = worthOf(level);
    // Or paying the level before or after would go unseen.
    EXPECT_NE(worth, worthOf(level - 1));
    EXPECT_NE(worth, worthOf(level + 1));
    EnvironmentManager::Instance().OnMoneyRewardZone1().Add(
        &rewards, [&](int amount) { paid.push_back(amount); });
    const clinic::MoneyStackBehaviour& stack = *test::Named<clinic::Zone>("Room1").MoneyStack();
    // The stack may still hold money from earlier visits, so only its growth is compared.
    const int before = stack.CollectedMoney();
    ServeEveryone(player);
    EXPECT_THAT(paid, testing::ElementsAre(worth)) << "level " << level;
    EXPECT_EQ(stack.CollectedMoney() - before, worth) << "level " << level;
    // The list outlives the visit; left as it is, the next level would appear to have paid twice.
    paid.clear();
    OrderSolver(player).ClaimAndLeave();
  }
}

TEST(LevelEvents, NameTheLevelThatStartsAndTheOneThatComesNext) {
  const test::Installation game;
  Driver player(game.options);
  EnterLevel(player, PuzzleProgress::kLevelCount - 1, 1);
  ServeEveryone(player);
  player.TapWhenReady("LevelComplete/Claim");
  const auto& events = LocalServices::Get().analytics.eventCounts;
  EXPECT_THAT(events, testing::Contains(testing::Pair("Level20Start", 1)));
  // The event for completion bears the number of the level to come, which after the last one is 0.
  EXPECT_THAT(events, testing::Contains(testing::Pair("Level0Complete", 1)));
}

TEST(PendingBalance, JoinsTheSavedUserWithEnergyCappedAndIsWrittenAtOnce) {
  test::Installation game;
  game.Run([](Driver& player) {
    OrderSolver(player).EnterPuzzle();
    User().softCurrency.SetValue(7);
    User().hardCurrency.SetValue(1);
  });
  game.RunAndKill([](Driver& player) {
    PrefsHandler::AddCoins(30);
    PrefsHandler::AddGems(2);
    PrefsHandler::AddEnergy(150);
    OrderSolver(player).EnterPuzzle();
    // The 7 saved coins and the 30 pending ones, read from storage before the kill. The next run
    // shows that they were really written.
    EXPECT_EQ(Prefs::GetInt("CoinsAll"), 37);
  });
  game.Run([](Driver& player) {
    // The pending side must be empty, or the same 30 coins would be added again on this entry.
    EXPECT_EQ(PrefsHandler::AddCoins(), 0);
    OrderSolver(player).EnterPuzzle();
    EXPECT_EQ(User().softCurrency.Value(), 37);
    EXPECT_EQ(User().hardCurrency.Value(), 3);
    // The 150 pending energy stops at 100 instead of adding up.
    EXPECT_EQ(User().energy.Value(), 100);
  });
}

// The puzzle ties the pending balance to itself only to take it over. Were it tied with nothing
// to take, what is paid into it later would wait off the disk until the puzzle next writes.
TEST(PendingBalance, PaidWhileThePuzzleIsOpenIsOnDiskWithinASecond) {
  test::Installation game;
  game.RunAndKill([](Driver& player) {
    OrderSolver(player).EnterPuzzle();
    player.Wait(2);  // past the second transfer
    PrefsHandler::AddCoins(30);
    player.Wait(1.5);
  });
  // Read without opening the puzzle, which would take the coins over and leave 0 here.
  game.Run([](Driver&) { EXPECT_EQ(PrefsHandler::AddCoins(), 30); });
}

TEST(LevelRewards, ThePopUpPaysWhatItShowsOnceAndItsDoublingPaysTheLevelsCoinsAgain) {
  const test::Installation game;
  Driver player(game.options);
  EnterLevel(player, 1, 1);
  ServeEveryone(player);
  const int coins = User().softCurrency.Value();

  player.TapWhenReady("LevelComplete/Double");
  // The label reads like "25 Coins", and stoi stops at the space. Doubled, it must then read "50
  // Coins".
  const int drawn = std::stoi(test::TextAt("LevelComplete/CoinPrize/Amount"));
  player.Wait(1);
  // Asking for the double pays nothing yet; that waits for the advertisement to be done.
  EXPECT_EQ(User().softCurrency.Value(), coins);
  player.TapWhenReady("AdDone");
  player.Until("LevelComplete/Claim");
  EXPECT_EQ(Target("LevelComplete/Double").Find(), nullptr);
  const std::string shown = test::TextAt("LevelComplete/CoinPrize/Amount");
  EXPECT_EQ(shown, fmt::format("{} Coins", 2 * drawn));
  player.Tap("LevelComplete/Claim");
  auto& popUp = *Scenes::FindComponent<CostumerReward>();
  // Called directly, past the buttons, after the prizes have been claimed. Neither call may pay
  // again or change the amount shown.
  popUp.Claim();
  popUp.DoubleReward();

  EXPECT_EQ(fmt::format("{} Coins", PrefsHandler::AddCoins()), shown);
  EXPECT_EQ(test::TextAt("LevelComplete/CoinPrize/Amount"), shown);
  // The two payments go to different places: the prize shown goes to the pending balance, and the
  // level's own 10 coins go once more to the user in the puzzle.
  EXPECT_EQ(User().softCurrency.Value(), coins + 10);
  EXPECT_EQ(Target("LevelComplete/Double").Find(), nullptr);
  EXPECT_NE(Target("Continue").Find(), nullptr);
}

TEST(LevelRewards, WithInterstitialsOnOneComesBeforeThePrizesAndOneAfterTheClaim) {
  LocalServices::Get().remoteConfig.Publish({{"Interstitial", "true"}});
  const test::LogCapture log;
  const test::Installation game;
  Driver player(game.options);
  EnterLevel(player, 1, 1);
  ServeEveryone(player);

  player.Until("AdDone");
  // The prizes have to wait until the first interstitial is closed.
  EXPECT_FALSE(Target("LevelComplete/Claim").IsReady());
  player.Tap("AdDone");
  player.TapWhenReady("LevelComplete/Claim");
  player.Until("AdDone");
  player.Tap("AdDone");
  player.TapWhenReady("Continue");
  EXPECT_EQ(log.Count(LogLevel::Info, "Interstitial ad full screen content opened."), 2);
}

TEST(LevelRewards, HomeDuringTheConfettiDoesNotLeaveThePrizesBehind) {
  const test::Installation game;
  Driver player(game.options);
  EnterLevel(player, 1, 1);
  ServeEveryone(player);
  player.Tap("Home");
  // Outlasts the confetti. Home must not have dropped the prizes: they can still be claimed, and
  // Next then leaves the puzzle.
  player.Wait(10);

  player.TapWhenReady("LevelComplete/Claim", 1);
  EXPECT_GT(PrefsHandler::AddCoins(), 0);
  player.TapWhenReady("LevelComplete/Next");
  EXPECT_TRUE(player.WaitFor([] { return GameManager::Instance() == nullptr; }));
}

TEST(LevelRewards, EveryWonElementReachesTheBoardOnceByEitherButton) {
  const test::Installation game;
  Driver player(game.options);
  const auto* first = &Resources::Load<ElementConfig>("Configs/Elements/Birds#Peacock");
  const auto* second = &Resources::Load<ElementConfig>("Configs/Elements/Birds#Parrot");
  // Won elements are added before the puzzle is entered, so that the reward button is there from
  // the start.
  auto& wins = Resources::Load<RewardList>("Configs/RewardList");
  wins.Add(*first);
  wins.Add(*second);
  EnterLevel(player, 1);

  player.TapWhenReady("RewardButton");
  // A level-up prize that arrives meanwhile takes its turn.
  DiContainer::Get<merge::IElementsStockService>()->Add(first);
  DiContainer::Get<IMessageBus>()->Fire<merge::UpdateStockMessage>();
  // Taken between the two rewards, so that both buttons hand out elements in turn. The first kind
  // arrives once from each source and ends at 2, the second only as a reward and ends at 1.
  Scenes::FindObject("StockPlace/Stock")->Require<Button>().Click();
  player.TapWhenReady("RewardButton");
  player.Wait(1.5);

  EXPECT_EQ(OnBoard(first), 2);
  EXPECT_EQ(OnBoard(second), 1);
  EXPECT_EQ(Target("RewardButton").Find(), nullptr);
  EXPECT_EQ(Target("StockPlace/Stock").Find(), nullptr);
  EXPECT_NE(Target("InfoHint").Find(), nullptr);
}

TEST(Prompts, WithoutEnergyTheCardRefillsItAndAFullBoardSaysSo) {
  const test::Installation game;
  Driver player(game.options);
  EnterLevel(player, 1);
  const Target pot("FieldCell [2, 3]");
  player.Tap(pot);
  User().energy.SetValue(0);
  player.Tap(pot);
  player.TapWhenReady("NoEnergy/Refill");
  player.Until("AdDone");
  EXPECT_LT(User().energy.Value(), 100);  // what it has restored by itself meanwhile
  player.Tap("AdDone");
  player.Wait(0.5);
  // The refill gives 100, and the range above it leaves room for energy that comes back by itself
  // in the meantime.
  EXPECT_THAT(User().energy.Value(), testing::AllOf(testing::Ge(100), testing::Lt(110)));

  // Ends because each Place uses up a free cell. The filler is a copy of whatever lies at [1, 2].
  while (DiContainer::Get<merge::IGameFieldService>()->GetFreeCell())
    Place(&Field().ElementAt({1, 2})->Config());
  player.TapWhenReady(pot);
  player.Until("InventoryHint", 1);
  player.Wait(2.5);
  EXPECT_EQ(Target("NoSpace").Find(), nullptr);
  EXPECT_EQ(Target("InventoryHint").Find(), nullptr);
}

TEST(PuzzleTutorial, CoversAllButItsOwnPiecesAndEndsEvenWithTheSignGone) {
  const test::Installation game;
  Driver player(game.options);
  OrderSolver solver(player);
  solver.EnterPuzzle();
  player.Drag("FieldCell [4, 3]", "FieldCell [4, 4]");
  // The drag had no effect: the tutorial covers this cell, so its element is still there.
  EXPECT_NE(Field().ElementAt({4, 3}), nullptr);

  // Takes the sign away early. The tutorial must reach its end even though the piece it would
  // remove is missing.
  DiContainer::Get<IMessageBus>()->Fire(merge::RemoveElementMessage{.removeAtPoint = {2, 2}});
  solver.FinishLevel();
  player.Wait(3);
  EXPECT_TRUE(PuzzleProgress::IsTutorialDone());
}

/// Stands where the tutorial starts, and says that it makes way once the first order is served.
const ElementConfig* Sign() {
  return &Resources::Load<ElementConfig>("Configs/Elements/Welcome#Sign");
}

// Counts both states, so a sign that was merely unlocked is not mistaken for one that is gone.
int SignsOnBoard() { return OnBoard(Sign(), true) + OnBoard(Sign(), false); }

/// All that a new board holds but the sign.
size_t NewBoardWithoutTheSign() {
  // The level's config lists the sign among its elements, hence one less.
  return DiContainer::Get<merge::IConfigsService>()->GetLevelConfig().fieldElementsData.size() - 1;
}

TEST(PuzzleTutorial, ItsSignSellsNothingAndMakesWayOnceTheFirstOrderIsServed) {
  const test::Installation game;
  Driver player(game.options);
  OrderSolver solver(player);
  player.TapWhenReady("Puzzle");
  // Before the tutorial covers it.
  player.TapWhenReady("FieldCell [2, 2]");
  ASSERT_EQ(OnBoard(Sign(), true), 1);
  player.Wait(0.5);
  EXPECT_EQ(test::TextAt("InfoPanel/Summary/Description"), Sign()->CommonSettings().description);
  // The sign is locked, yet the panel must not offer to unlock it.
  EXPECT_FALSE(test::IsShown("InfoPanel/Actions/Unlock"));

  solver.AwaitBoard();
  solver.FinishLevel();
  player.Wait(3);
  EXPECT_EQ(SignsOnBoard(), 0);
}

TEST(PuzzleTutorial, ItsSignHasMadeWayOnABoardThatStartsAfreshLateInTheGame) {
  const test::Installation game;
  Driver player(game.options);
  // A late level on a board never saved before: the tutorial will not run here to clear the sign,
  // so the sign must be absent from the outset while the rest is complete.
  EnterLevel(player, 18);
  EXPECT_EQ(SignsOnBoard(), 0);
  EXPECT_EQ(Field().fieldElements.size(), NewBoardWithoutTheSign());
}

TEST(PuzzleTutorial, AQuitBeforeItsEndIsMadeUpForWithoutRemovingAnything) {
  test::Installation game;
  game.RunAndKill([](Driver& player) {
    OrderSolver(player).EnterPuzzle();
    ServeEveryone(player);
    // The orders are served but the tutorial has not finished, so the kill leaves it half done.
    EXPECT_FALSE(PuzzleProgress::IsTutorialDone());
  });
  game.Run([](Driver& player) {
    OrderSolver(player).EnterPuzzle();
    // Time for the tutorial to be closed without its lesson. Only the sign may go; the size of the
    // board shows that nothing else was taken.
    player.Wait(5);
    EXPECT_TRUE(PuzzleProgress::IsTutorialDone());
    EXPECT_EQ(Target("Lesson").Find(), nullptr);
    // But for the sign, which its end would have taken.
    EXPECT_EQ(SignsOnBoard(), 0);
    EXPECT_EQ(Field().fieldElements.size(), NewBoardWithoutTheSign());
  });
}

TEST(OrderDesign, NoGeneratorIsOrderedAndEveryOrderComesFromOneThatANewBoardKeepsForGood) {
  const test::Installation game;
  Driver player(game.options);
  OrderSolver(player).EnterPuzzle();
  const auto& configs = *DiContainer::Get<merge::IConfigsService>();
  // A generator counts only if it never runs out, cannot be sold for anything, and yields the
  // first element of the ordered kind's chain. The first is enough, as the later ones are reached
  // by merging.
  const auto leadsTo = [&](const merge::FieldElementPtr& generator, const ElementConfig* kind) {
    const ElementConfig& config = generator->Config();
    const auto& settings = config.GeneratorSettings();
    return settings.isUnlimited && config.CommonSettings().sellCostSettings.amount == 0 &&
           config.Generates(configs.GetEvolutionByElement(kind)->chain.front());
  };

  for (const LevelOrders& level :
       Resources::Load<AllRecipesData>("Configs/Puzzle/Orders#Pools").allLevelOrder) {
    for (const ElementConfig* kind : level.recipesOfLevels) {
      EXPECT_EQ(kind->Type(), merge::ElementType::Regular) << kind->AssetName();
      // Looks at the generators on a new board, so an order whose only source has to be won or
      // bought later fails, with its asset name in the message.
      EXPECT_TRUE(std::ranges::any_of(Field().allGenerators, [&](const auto& generator) {
        return leadsTo(generator, kind);
      })) << kind->AssetName();
    }
  }
}

}  // namespace
}  // namespace paws::shell
