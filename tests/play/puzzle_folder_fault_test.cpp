// While only the puzzle's folder cannot be written, the clinic goes on being written alone. A level
// completed meanwhile must not leave its pay in the clinic without the level, or the level would be
// played and paid again after a restart; and the clinic's own purchases must not wait for the
// puzzle.

#include <fmt/core.h>

#include "clinic/world/items/dispenser_ui.h"
#include "clinic/world/items/item.h"
#include "clinic/world/level/level.h"
#include "clinic/world/level/level_controller.h"
#include "clinic/world/money/currencies_controller.h"
#include "clinic/world/money/money_stack_behaviour.h"
#include "clinic/world/zones/zone.h"
#include "drive/board_player.h"
#include "drive/clinic_shortcuts.h"
#include "merge/model/player/user_service_model.h"
#include "merge/model/saves/game_save_service.h"
#include "platform/scene/scenes.h"
#include "platform/storage/files.h"
#include "platform/storage/prefs.h"
#include "shell/orders/customer.h"
#include "shell/orders/customer_manager.h"
#include "shell/prefs_handler.h"
#include "shell/puzzle/game_manager.h"
#include "shell/puzzle_progress.h"
#include "support/installation.h"

namespace paws {
namespace {

namespace fs = std::filesystem;
using clinic::CurrenciesController;
using clinic::CurrencyType;
using merge::BoardPlayer;

constexpr int kSavings = 10'000;
constexpr int kSoapPrice = 200;

std::string CardsKey() { return "CurrentPuzzleLevel" + std::to_string(BoardPlayer::kLevel); }

/// What a restart finds, read before the puzzle is entered.
struct Found {
  int level = 0;
  int cardsLeft = 0;
  int stacks = 0;  ///< On the open rooms' stacks together.
  int money = 0;
  int soap = 0;

  static Found Read() {
    Found found{Prefs::GetInt(shell::PuzzleProgress::kLevelKey), Prefs::GetInt(CardsKey(), -1), 0,
                CurrenciesController::Get(CurrencyType::Money),
                Prefs::GetInt("Soap", clinic::Item::kDefaultStock)};
    for (const clinic::Zone* room : clinic::LevelController::CurrentLevel()->Zones()) {
      if (room->MoneyStack() != nullptr) found.stacks += room->MoneyStack()->CollectedMoney();
    }
    return found;
  }
  std::string Text() const {
    return fmt::format("level {}, {} cards left, stacks {}, money {}, soap {}", level, cardsLeft,
                       stacks, money, soap);
  }
};

Found ReadAfterRestart(test::Installation& game) {
  Found found;
  const std::string text = game.RunFor([](Driver& player) {
    const int level = Prefs::GetInt(shell::PuzzleProgress::kLevelKey);  // which the next changes
    EnterClinic(player);
    Found read = Found::Read();
    read.level = level;
    return fmt::format("{} {} {} {} {}", read.level, read.cardsLeft, read.stacks, read.money,
                       read.soap);
  });
  std::istringstream(text) >> found.level >> found.cardsLeft >> found.stacks >> found.money >>
      found.soap;
  return found;
}

bool IsPuzzleFile(const fs::path& path) { return path.parent_path().filename() == "Saves"; }

/// A new game whose order level has its last card ready on the board, all written.
Found LastCardReady(test::Installation& game) {
  game.Run([](Driver& player) {
    EnterClinic(player);
    CurrenciesController::Add(CurrencyType::Money, kSavings);
    BoardPlayer board(player);
    Prefs::SetInt(CardsKey(), 1);
    const shell::Customer& card =
        *Scenes::FindComponent<shell::CustomerManager>()->Customers().front();
    BoardPlayer::Clear();
    int column = 0;
    for (const merge::ElementConfig* element : card.Elements())
      BoardPlayer::Put(*element, {0, column++});
    board.Settle();
    DiContainer::Get<merge::IGameSaveService>()->Save(merge::GameSaveType::All);
    ASSERT_TRUE(DiContainer::Get<merge::IGameSaveService>()->Flush());
  });
  const Found ready = ReadAfterRestart(game);
  EXPECT_EQ(ready.cardsLeft, 1) << ready.Text();
  return ready;
}

/// Serves the last card while the puzzle's folder cannot be written, goes back to the clinic and
/// buys soap there.
void CompleteTheLevelAndBuy(Driver& player) {
  EnterClinic(player);
  const BoardPlayer board(player);
  Files::SetFault([](WriteStep, const fs::path& path) { return IsPuzzleFile(path); });
  auto& manager = *Scenes::FindComponent<shell::CustomerManager>();
  manager.RemoveCustomer(*manager.Customers().front());
  player.Wait(3);  // the level is complete, and pays the clinic
  EXPECT_GT(Prefs::GetInt(fmt::format("{}0", clinic::MoneyStackBehaviour::kPuzzlePayKey)), 0)
      << "the level paid the first room nothing";
  shell::GameManager::Instance()->Home();
  player.WaitFor([] { return Scenes::FindComponent<shell::CustomerManager>() == nullptr; });
  clinic::DispenserUI::Instance()->PurchaseSoap(kSoapPrice);
}

TEST(PuzzleFolderFault, AKillWhileItLastsNeitherPaysALevelTwiceNorTakesAClinicPurchase) {
  for (const double seconds : {0.5, 1.5, 5.0}) {
    SCOPED_TRACE(fmt::format("killed {} s after the purchase", seconds));
    test::Installation game;
    const Found before = LastCardReady(game);
    game.RunAndKill([&](Driver& player) {
      CompleteTheLevelAndBuy(player);
      player.Wait(seconds);
    });
    const Found after = ReadAfterRestart(game);
    SCOPED_TRACE(fmt::format("from {}\nto   {}", before.Text(), after.Text()));
    EXPECT_EQ(after.level != before.level, after.stacks != before.stacks)
        << "the level's pay is kept without the level, or the level without its pay";
    if (seconds > 1) {
      EXPECT_EQ(after.money, before.money - kSoapPrice);
      EXPECT_EQ(after.soap, before.soap + kSoapPrice);
    } else {
      EXPECT_EQ(after.money - before.money, before.soap - after.soap);
    }
  }
}

TEST(PuzzleFolderFault, OnceItEndsTheLevelAndItsPayAreKeptTogether) {
  test::Installation game;
  const Found before = LastCardReady(game);
  game.RunAndKill([&](Driver& player) {
    CompleteTheLevelAndBuy(player);
    player.Wait(2);
    Files::SetFault({});
    player.Wait(2);  // the puzzle's files wait in the keys' writes, which try them again
    int onStacks = 0;
    for (const clinic::Zone* room : clinic::LevelController::CurrentLevel()->Zones()) {
      if (room->MoneyStack() != nullptr) onStacks += room->MoneyStack()->CollectedMoney();
    }
    EXPECT_GT(onStacks, before.stacks) << "the pay did not reach the stack";
    player.Wait(1);
  });
  const Found after = ReadAfterRestart(game);
  EXPECT_NE(after.level, before.level);
  EXPECT_GT(after.stacks, before.stacks);
  EXPECT_EQ(after.money, before.money - kSoapPrice);
}

// The pending coins that the puzzle took over wait, tied to it, for its files; a prize of the
// wheel paid into them meanwhile is the player's at once all the same.
TEST(PuzzleFolderFault, APrizePaidIntoThePendingBalanceMeanwhileOutlastsAKill) {
  constexpr int kGift = 50;
  constexpr int kPrize = 10;
  const auto coins = [](Driver& player) {
    const BoardPlayer board(player);  // which takes the pending ones over
    return shell::PrefsHandler::AddCoins() + BoardPlayer::User().softCurrency.Value();
  };
  test::Installation game;
  const int before = std::stoi(game.RunFor([&](Driver& player) {
    EnterClinic(player);
    const int owned = coins(player);
    shell::PrefsHandler::AddCoins(kGift);
    EXPECT_TRUE(Prefs::Save());
    return std::to_string(owned);
  }));
  game.RunAndKill([](Driver& player) {
    EnterClinic(player);
    Files::SetFault([](WriteStep, const fs::path& path) { return IsPuzzleFile(path); });
    { const BoardPlayer board(player); }
    player.WaitFor([] { return Scenes::FindComponent<shell::CustomerManager>() == nullptr; });
    shell::PrefsHandler::AddCoins(kPrize);
    player.Wait(1.5);
  });
  const int after = std::stoi(game.RunFor([&](Driver& player) {
    EnterClinic(player);
    return std::to_string(coins(player));
  }));
  EXPECT_EQ(after, before + kGift + kPrize);
}

}  // namespace
}  // namespace paws
