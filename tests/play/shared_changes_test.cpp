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
#include "clinic/world/level/level_controller.h"
#include "clinic/world/level/level_save.h"
#include "clinic/world/money/currencies_controller.h"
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
#include "shell/orders/customer.h"
#include "shell/orders/customer_manager.h"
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

std::string CardsKey() {
  return "CurrentPuzzleLevel" + std::to_string(shell::PuzzleProgress::Level());
}

/// What the player has, as a restart finds it: the clinic, the keys, and the puzzle.
std::string Ledger(Driver& player) {
  std::string text = fmt::format("money {}; ", CurrenciesController::Get(CurrencyType::Money));
  for (const std::string& key :
       {std::string("Soap"), std::string(clinic::CounterKeys::kNursesHired),
        std::string(clinic::CounterKeys::kSpeedBought), std::string("TableCounter_0"),
        std::string(shell::PuzzleProgress::kLevelKey), CardsKey(), std::string("Coins")}) {
    text += fmt::format("{} {}; ", key, Prefs::GetInt(key, -1));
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
         if (table->IsOpened() || !table->IsUnlocked()) continue;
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

  /// The action, with `onStep` asked at each step of a write from the moment it begins.
  void Play(const std::function<void(int)>& onStep) {
    const Action& action = GetParam();
    game.RunAndKill([&](Driver& player) {
      EnterClinic(player);
      action.prepare(player);
      std::atomic<int> step = 0;
      Files::SetFault([&](WriteStep, const fs::path&) {
        onStep(step++);
        return false;
      });
      action.act(player);
      Files::SetFault({});
    });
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
  Play([&](int step) { std::ofstream(counted) << step + 1; });
  int steps = 0;
  std::ifstream(counted) >> steps;
  const std::string after = LedgerAfterRestart();
  ASSERT_NE(before, after) << "the action changed nothing";
  ASSERT_GT(steps, 0);

  for (int stop = 0; stop < steps && !HasFailure(); ++stop) {
    SCOPED_TRACE(fmt::format("killed at step {} of {}", stop, steps));
    Restore();
    Play([stop](int step) {
      if (step == stop) _exit(EXIT_SUCCESS);
    });
    const std::string found = LedgerAfterRestart();
    EXPECT_THAT(found, testing::AnyOf(before, after));
  }
}

INSTANTIATE_TEST_SUITE_P(, SharedChangeTest, testing::ValuesIn(kActions),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace paws
