// The changes that two stores share, killed at every step of their writes: after a restart the
// money, energy, stock, board, cards and level agree, with nothing lost and nothing doubled.

#include <atomic>
#include <cstdlib>
#include <fstream>

#include <unistd.h>

#include "clinic/progression/achievements/counter_keys.h"
#include "clinic/progression/pages/ui_controller.h"
#include "clinic/progression/secretary/secretary_rows.h"
#include "clinic/progression/secretary/ui_secretary_window.h"
#include "clinic/world/items/dispenser_ui.h"
#include "clinic/world/items/item.h"
#include "clinic/world/level/level_controller.h"
#include "clinic/world/level/level_save.h"
#include "clinic/world/money/currencies_controller.h"
#include "clinic/world/money/money_stack_behaviour.h"
#include "clinic/world/player/player_behavior.h"
#include "clinic/world/purchase/purchase_object.h"
#include "clinic/world/zones/zone.h"
#include "drive/board_player.h"
#include "drive/clinic_shortcuts.h"
#include "merge/model/player/elements_stock_service.h"
#include "merge/model/player/user_service_model.h"
#include "merge/model/saves/game_save_service.h"
#include "platform/scene/scenes.h"
#include "platform/storage/files.h"
#include "platform/storage/prefs.h"
#include "platform/storage/record.h"
#include "platform/ui/text.h"
#include "shell/menu/main_menu_handler.h"
#include "shell/orders/customer.h"
#include "shell/orders/customer_manager.h"
#include "shell/prefs_handler.h"
#include "shell/puzzle/game_manager.h"
#include "shell/puzzle_progress.h"
#include "shell/rewards/reward_list.h"
#include "support/installation.h"

namespace paws {
namespace {

namespace fs = std::filesystem;
using clinic::CurrenciesController;
using clinic::CurrencyType;
using merge::BoardPlayer;

constexpr int kSavings = 100'000;

template <class T>
std::vector<T*> All() {
  std::vector<T*> found;
  for (const SceneObject* root : Scenes::Roots()) {
    for (T* each : root->GetAllInChildren<T>()) found.push_back(each);
  }
  return found;
}

/// The cards left of the level that the board player plays.
std::string CardsKey() { return "CurrentPuzzleLevel" + std::to_string(BoardPlayer::kLevel); }

/// What the player has, as a restart finds it: the clinic, the keys, and the puzzle.
std::string Ledger(Driver& player) {
  std::string text = fmt::format("money {}; ", CurrenciesController::Get(CurrencyType::Money));
  std::vector<std::string_view> keys{"Soap",
                                     clinic::CounterKeys::kNursesHired,
                                     clinic::CounterKeys::kSpeedBought,
                                     clinic::CounterKeys::kStrengthBought,
                                     shell::PuzzleProgress::kLevelKey,
                                     shell::PrefsHandler::kCoinsKey};
  const std::string cards = CardsKey();
  keys.emplace_back(cards);
  keys.insert(keys.end(), clinic::CounterKeys::kTablesBought.begin(),
              clinic::CounterKeys::kTablesBought.end());
  for (const std::string_view key : keys) {
    text += fmt::format("{} {}; ", key, Prefs::GetInt(key, -1));
  }
  for (clinic::Zone* room : All<clinic::Zone>()) {
    if (room->MoneyStack() != nullptr) {
      text += fmt::format("room {} stack {}; ", room->ID(), room->MoneyStack()->CollectedMoney());
    }
  }
  const auto& level = *Scenes::FindComponent<clinic::LevelController>();
  text += Serialize(level.Save().As<clinic::LevelSave>(), RecordFormat::Json) + "; ";
  const BoardPlayer board(player);
  for (const auto& [point, element] : BoardPlayer::Field().fieldElements) {
    text += fmt::format("{},{} {}; ", point.x, point.y, element->Config().Id());
  }
  const auto& user = BoardPlayer::User();
  return text +
         fmt::format(
             "energy {}, soft {}, hard {}, stocked {}", user.energy.Value(),
             user.softCurrency.Value(), user.hardCurrency.Value(),
             DiContainer::Get<merge::IElementsStockService>()->GetData().elements
                 ? DiContainer::Get<merge::IElementsStockService>()->GetData().elements->size()
                 : 0);
}

/// Writes all that is pending, so that a kill from here on can only cut the action short.
void WriteEverything() {
  if (Scenes::FindComponent<shell::CustomerManager>() != nullptr) {
    DiContainer::Get<merge::IGameSaveService>()->Flush();
  }
  clinic::SaveController::ForceSave();
  Prefs::Save();
}

/// Puts the first card's elements on an empty board.
shell::Customer& ReadyFirstCard(Driver& player) {
  BoardPlayer board(player);
  auto& manager = *Scenes::FindComponent<shell::CustomerManager>();
  shell::Customer& card = *manager.Customers().front();
  BoardPlayer::Clear();
  int column = 0;
  for (const merge::ElementConfig* element : card.Elements())
    BoardPlayer::Put(*element, {0, column++});
  board.Settle();
  return card;
}

struct Action {
  const char* name;
  /// Runs before the action in every run, and must end with everything written.
  std::function<void(Driver&)> prepare;
  std::function<void(Driver&)> act;
};

void Serve(Driver& player) {
  auto& manager = *Scenes::FindComponent<shell::CustomerManager>();
  manager.RemoveCustomer(*manager.Customers().front());
  player.Wait(3);
}

const Action kActions[] = {
    {"Serve",
     [](Driver& player) {
       ReadyFirstCard(player);
       WriteEverything();
     },
     Serve},
    {"CompleteALevel",
     [](Driver& player) {
       Prefs::SetInt(CardsKey(), 1);
       ReadyFirstCard(player);
       WriteEverything();
     },
     Serve},
    {"DropFromAGenerator",
     [](Driver& player) {
       BoardPlayer board(player);
       BoardPlayer::Clear();
       BoardPlayer::Put("Planters#FlowerPot", {0, 0});
       board.Settle();
       WriteEverything();
     },
     [](Driver& player) {
       for (int tap = 0; tap < 2; ++tap) player.Tap(BoardPlayer::Cell({0, 0}));
       player.Wait(12);  // the save interval
     }},
    {"BuyMedicine", [](Driver&) { WriteEverything(); },
     [](Driver& player) {
       All<clinic::DispenserUI>().front()->PurchaseSoap(200);
       player.Wait(2);
     }},
    {"HireANurse", [](Driver&) { WriteEverything(); },
     [](Driver& player) {
       // The secretary's window, as the first room's ring opens it.
       auto& window = clinic::UIController::GetPage<clinic::UISecretaryWindow>();
       for (clinic::Zone* room : All<clinic::Zone>()) {
         if (room->ID() == 0) window.ApplyNurseSettings(*room);
       }
       const int money = CurrenciesController::Get(CurrencyType::Money);
       for (clinic::DoctorUIPanel* row : All<clinic::DoctorUIPanel>()) {
         row->PurchaseButton();  // only the next nurse's row sells
         if (CurrenciesController::Get(CurrencyType::Money) != money) break;
       }
       player.Wait(2);
     }},
    {"BuyAnUpgrade", [](Driver&) { WriteEverything(); },
     [](Driver& player) {
       All<clinic::UpgradeUIPanel>().front()->PurchaseButton();
       player.Wait(2);
     }},
    {"BuyATable", [](Driver&) { WriteEverything(); },
     [](Driver& player) {
       for (clinic::Purchasable* table : All<clinic::Purchasable>()) {
         if (table->IsOpened() || !table->IsUnlocked() || table->PriceAmount() == 0) continue;
         clinic::PlayerBehavior::GetBehavior()->ProcessPurchase(*table);
         break;
       }
       player.Wait(2);
     }},
};

class SharedChangeTest : public testing::TestWithParam<Action> {
 protected:
  SharedChangeTest() {
    game.Run([](Driver& player) {
      EnterClinic(player);
      CurrenciesController::Add(CurrencyType::Money, kSavings);
    });
    fs::copy(game.DataPath(), original, fs::copy_options::recursive);
    start = game.options.now;
  }

  /// Back to the installation as it was set up, at the same moment.
  void Restore() {
    fs::remove_all(game.DataPath());
    fs::copy(original, game.DataPath(), fs::copy_options::recursive);
    game.options.now = start;
  }

  /// The action, with `onStep` asked at each step of a write from the moment it begins. The run
  /// quits in order afterwards, or is killed.
  void Play(const std::function<void(int)>& onStep, bool quits) {
    const Action& action = GetParam();
    const auto play = [&](Driver& player) {
      EnterClinic(player);
      action.prepare(player);
      std::atomic<int> step = 0;
      Files::SetFault([&](WriteStep, const fs::path&) {
        onStep(step++);
        return false;
      });
      action.act(player);
      Files::SetFault({});
    };
    if (quits) {
      game.Run(play);
    } else {
      game.RunAndKill(play);
    }
  }

  std::string LedgerAfterRestart() {
    game.options.now = start;
    return game.RunFor([](Driver& player) {
      EnterClinic(player);
      return Ledger(player);
    });
  }

  test::Installation game;
  fs::path original = game.DataPath().parent_path() / "original";
  std::optional<int64_t> start;
};

TEST_P(SharedChangeTest, AKillAtAnyStepOfItsWritesKeepsAllOrNothing) {
  Restore();
  game.RunAndKill([&](Driver& player) {
    EnterClinic(player);
    GetParam().prepare(player);
  });
  const std::string before = LedgerAfterRestart();

  Restore();
  const fs::path counted = game.DataPath().parent_path() / "steps";
  // Written as it goes: the game's own writes would ask the hook again.
  // After an orderly quit, which writes whatever the action has not.
  Play([&](int step) { std::ofstream(counted) << step + 1; }, true);
  int steps = 0;
  std::ifstream(counted) >> steps;
  const std::string after = LedgerAfterRestart();
  ASSERT_NE(before, after) << "the action changed nothing";
  ASSERT_GT(steps, 0);
  RecordProperty("steps", steps);

  for (int stop = 0; stop < steps && !HasFailure(); ++stop) {
    SCOPED_TRACE(fmt::format("killed at step {} of {}", stop, steps));
    Restore();
    Play(
        [stop](int step) {
          if (step == stop) _exit(EXIT_SUCCESS);
        },
        false);
    const std::string found = LedgerAfterRestart();
    EXPECT_THAT(found, testing::AnyOf(before, after));
  }
}

INSTANTIATE_TEST_SUITE_P(, SharedChangeTest, testing::ValuesIn(kActions),
                         [](const auto& info) { return std::string(info.param.name); });

/// The clinic's money and soap, the gift waiting in the keys and the puzzle's coins, as a restart
/// finds them.
struct Purse {
  int money = 0;
  int soap = 0;
  int gift = 0;
  int coins = 0;

  /// In the clinic.
  static std::string Read(Driver& player) {
    const BoardPlayer board(player);  // which takes a gift over
    const Purse purse{CurrenciesController::Get(CurrencyType::Money),
                      Prefs::GetInt("Soap", clinic::Item::kDefaultStock),
                      Prefs::GetInt(shell::PrefsHandler::kCoinsKey),
                      BoardPlayer::User().softCurrency.Value()};
    return Serialize(purse, RecordFormat::Json);
  }
  static Purse From(const std::string& text) {
    return Deserialize<Purse>(text, RecordFormat::Json);
  }
  void Fields(RecordFields& field) {
    field("money", money);
    field("soap", soap);
    field("gift", gift);
    field("coins", coins);
  }
};

/// A file of the puzzle, or its folder.
bool IsPuzzleFile(const fs::path& path) {
  return path.filename() == "Saves" || path.parent_path().filename() == "Saves";
}

/// Whether the run has made its purchase. Each run is a process of its own.
std::atomic<bool> isPurchaseMade = false;

/// Fails once, in the purchase's write: the clinic's file, when the journal that puts it in place
/// with the keys is already in place, so that the step counts.
bool FailsThePurchaseAfterItsCommit(WriteStep step, const fs::path& path) {
  static std::atomic<bool> hasFailed = false;
  if (!isPurchaseMade || hasFailed || step != WriteStep::Rename || path.filename() != "save") {
    return false;
  }
  std::error_code missing;
  return hasFailed = fs::exists(path.parent_path() / "journal", missing);
}

// A write that fails takes nothing away once writing works again, and meanwhile nothing says
// that the game was saved unless it was. A kill while it fails keeps a spend and what it bought
// together.
TEST(FailedWriteTest, TheGiftsCoinsAndAClinicSpendAreKeptUntilWritingWorksAgain) {
  constexpr int kGift = 50;
  constexpr int kSoapPrice = 200;
  const struct {
    const char* name;
    Files::Fault fault;  ///< While the game plays.
    bool isUserFileUnreadable;
    bool isSaved;  ///< Whether the game was saved all the same.
  } cases[] = {
      {"a full disk", [](WriteStep, const fs::path&) { return true; }, false, false},
      {"a clinic file that cannot be written",
       [](WriteStep, const fs::path& path) { return path.filename() == "save"; }, false, false},
      {"a puzzle folder that cannot be written",
       [](WriteStep, const fs::path& path) { return IsPuzzleFile(path); }, false, false},
      {"a puzzle file that cannot be read", {}, true, false},
      {"a step after the commit point", FailsThePurchaseAfterItsCommit, false, true},
  };
  for (const auto& failure : cases) {
    for (const bool isKilled : {true, false}) {
      SCOPED_TRACE(fmt::format("{}, {}", failure.name, isKilled ? "killed" : "quit"));
      test::Installation game;
      const Purse before = Purse::From(game.RunFor([](Driver& player) {
        EnterClinic(player);
        CurrenciesController::Add(CurrencyType::Money, kSavings);
        shell::PrefsHandler::AddCoins(kGift);
        EXPECT_TRUE(Prefs::Save());
        return Purse::Read(player);
      }));
      ASSERT_EQ(before.gift, 0) << "the puzzle took the gift over";
      // A second gift, to be taken over while writing fails.
      game.Run([](Driver& player) {
        player.Until("MenuCanvas");
        shell::PrefsHandler::AddCoins(kGift);
      });
      const fs::path user = game.DataPath() / "Saves/user.dat";
      const fs::path kept = game.DataPath().parent_path() / "user.dat";
      if (failure.isUserFileUnreadable) {
        fs::rename(user, kept);
        fs::create_directory(user);
      }
      const auto play = [&](Driver& player) {
        EnterClinic(player);
        std::atomic<bool> hasFailed = false;
        Files::SetFault([&](WriteStep step, const fs::path& path) {
          const bool fails = failure.fault && failure.fault(step, path);
          hasFailed = hasFailed || fails;
          return fails;
        });
        {
          const BoardPlayer board(player);  // which takes the gift over
          player.Wait(12);
        }
        shell::GameManager::Instance()->Home();
        player.WaitFor([] { return Scenes::FindComponent<shell::CustomerManager>() == nullptr; });
        hasFailed = false;
        isPurchaseMade = true;
        All<clinic::DispenserUI>().front()->PurchaseSoap(kSoapPrice);
        if (isKilled) {
          // As soon as a write of the purchase has failed, or once it has been tried.
          player.WaitFor([&] { return hasFailed.load(); }, 2);
          player.Wait(0.1);
          return;
        }
        player.Wait(2);
        EXPECT_EQ(Prefs::Save(), failure.isSaved) << "whether the game says it was saved";
        shell::MainMenuHandler::Instance()->Exit();
        const auto& message = Scenes::FindObject("ExitPanel")->Find("Message")->Require<Text>();
        EXPECT_EQ(message.GetText().find("could not be saved") == std::string::npos,
                  failure.isSaved)
            << message.GetText();
        shell::MainMenuHandler::Instance()->ExitNo();
        Files::SetFault({});  // the space is freed, and the game quits
      };
      if (isKilled) {
        game.RunAndKill(play);
      } else {
        game.Run(play);
      }
      if (failure.isUserFileUnreadable) {
        fs::remove(user);
        fs::rename(kept, user);
      }
      const Purse after = Purse::From(game.RunFor([](Driver& player) {
        EnterClinic(player);
        return Purse::Read(player);
      }));
      // The gift is in the puzzle or still waits for it, but once.
      EXPECT_TRUE((after.gift == 0 && after.coins == before.coins + kGift) ||
                  (after.gift == kGift && after.coins == before.coins))
          << "gift " << after.gift << ", coins " << after.coins << " from " << before.coins;
      const bool isBought = after.money == before.money - kSoapPrice;
      EXPECT_TRUE(isKilled || isBought) << "the purchase was lost";
      EXPECT_EQ(after.money, isBought ? before.money - kSoapPrice : before.money);
      EXPECT_EQ(after.soap, isBought ? before.soap + kSoapPrice : before.soap)
          << "money " << after.money << " from " << before.money;
    }
  }
}

// What was earned and not yet collected outlasts a quit.
TEST(EarningsTest, MoneyOnAStackALevelsPayAndAWheelPrizeOutlastAQuit) {
  test::Installation game;
  const std::string waiting = game.RunFor([](Driver& player) {
    EnterClinic(player);
    clinic::Zone* first = nullptr;
    for (clinic::Zone* room : All<clinic::Zone>()) {
      if (room->ID() == 0) first = room;
    }
    first->OnMoneyAdded(30);  // a cure's pay
    Prefs::SetInt(CardsKey(), 1);
    shell::Customer& card = ReadyFirstCard(player);
    Scenes::FindComponent<shell::CustomerManager>()->RemoveCustomer(card);
    player.Wait(3);  // the level is complete, and its pay on its way to the stack
    shell::GameManager::Instance()->Home();
    player.WaitFor([] { return Scenes::FindComponent<shell::CustomerManager>() == nullptr; });
    shell::MainMenuHandler::Instance()->AddReward(0);  // a prize of the wheel
    EXPECT_GT(first->MoneyStack()->CollectedMoney(), 30) << "the level paid nothing";
    return fmt::format("stack {}", first->MoneyStack()->CollectedMoney());
  });
  game.Run([&](Driver& player) {
    EnterClinic(player);
    for (clinic::Zone* room : All<clinic::Zone>()) {
      if (room->ID() == 0) {
        EXPECT_EQ(fmt::format("stack {}", room->MoneyStack()->CollectedMoney()), waiting);
      }
    }
    EXPECT_TRUE(Prefs::HasKey(shell::RewardList::kWonKey)) << "the prize waits for the puzzle";
    const BoardPlayer board(player);
    EXPECT_FALSE(Prefs::HasKey(shell::RewardList::kWonKey));
    EXPECT_GE(DiContainer::Get<merge::IElementsStockService>()->GetData().elements->size(), 1U);
  });
  game.Run([&](Driver& player) {
    EnterClinic(player);
    const BoardPlayer board(player);
    EXPECT_GE(DiContainer::Get<merge::IElementsStockService>()->GetData().elements->size(), 1U)
        << "the prize stays in the stock";
  });
}

}  // namespace
}  // namespace paws
