// Every way the player gains or spends something, killed at every step of its writes and at
// moments after it shows: after a restart the money, energy, stock, board, cards, prizes, awards
// and levels agree with what was shown, with nothing lost and nothing doubled.

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <set>

#include <unistd.h>

#include "clinic/progression/achievements/achievement_views.h"
#include "clinic/progression/achievements/counter_keys.h"
#include "clinic/progression/ambulance/ambulance.h"
#include "clinic/progression/pages/ui_controller.h"
#include "clinic/progression/secretary/secretary_rows.h"
#include "clinic/progression/secretary/ui_secretary_window.h"
#include "clinic/progression/tutorial/tutorial_controller.h"
#include "clinic/progression/upgrades/upgrades_controller.h"
#include "clinic/world/items/dispenser_ui.h"
#include "clinic/world/items/item.h"
#include "clinic/world/items/item_controller.h"
#include "clinic/world/level/level_controller.h"
#include "clinic/world/level/level_save.h"
#include "clinic/world/money/currencies_controller.h"
#include "clinic/world/money/money_stack_behaviour.h"
#include "clinic/world/player/player_behavior.h"
#include "clinic/world/purchase/purchase_object.h"
#include "clinic/world/purchase/table_zone_ad_button_behaviour.h"
#include "clinic/world/zones/zone.h"
#include "drive/board_player.h"
#include "drive/clinic_shortcuts.h"
#include "merge/board/effects/effects_manager.h"
#include "merge/model/player/elements_stock_service.h"
#include "merge/model/player/inventory_service.h"
#include "merge/model/player/user_progress_service.h"
#include "merge/model/player/user_service_model.h"
#include "merge/model/saves/game_save_service.h"
#include "platform/core/random.h"
#include "platform/navigation/nav_mesh_controller.h"
#include "platform/scene/scenes.h"
#include "platform/storage/files.h"
#include "platform/storage/prefs.h"
#include "platform/storage/record.h"
#include "platform/ui/button.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"
#include "shell/menu/main_menu_handler.h"
#include "shell/orders/customer.h"
#include "shell/orders/customer_manager.h"
#include "shell/prefs_handler.h"
#include "shell/puzzle/game_manager.h"
#include "shell/puzzle_progress.h"
#include "shell/rewards/reward_list.h"
#include "support/installation.h"
#include "support/lookup.h"

namespace paws {
namespace {

namespace fs = std::filesystem;
using clinic::CurrenciesController;
using clinic::CurrencyType;
using merge::BoardPlayer;

constexpr int kSavings = 100'000;
/// How long after it shows a gain may still be undone by a kill.
constexpr double kWithinASecond = 1.5;
/// The same for the board's play, which the puzzle writes every 10 s.
constexpr double kWithinTheInterval = 11;

template <class T>
std::vector<T*> All() {
  std::vector<T*> found;
  for (const SceneObject* root : Scenes::Roots()) {
    for (T* each : root->GetAllInChildren<T>()) found.push_back(each);
  }
  return found;
}

clinic::Zone& Room(int id) {
  for (clinic::Zone* room : All<clinic::Zone>()) {
    if (room->ID() == id) return *room;
  }
  throw DriveError(fmt::format("there is no room {}", id));
}

/// The cards left of the level that the board player plays.
std::string CardsKey() { return "CurrentPuzzleLevel" + std::to_string(BoardPlayer::kLevel); }

/// The keys that hold what the player has, is owed or has already taken.
std::vector<std::string> LedgerKeys() {
  namespace counter = clinic::CounterKeys;
  std::vector<std::string> keys{
      std::string(counter::kNursesHired), std::string(counter::kSpeedBought),
      std::string(counter::kStrengthBought), std::string(counter::kPatientsRescued), CardsKey(),
      shell::PrefsHandler::kCoinsKey, shell::PrefsHandler::kGemsKey,
      shell::PrefsHandler::kEnergyKey, shell::RewardList::kWonKey, "DailyRewardDay",
      "WelcomeGiftTaken",
      // an award's claim, and how far its row has come
      "First", "EmergencyIndex", "DayIndex", std::string(counter::kDogsCured),
      std::string(clinic::Zone::kUnlockKey), std::string(clinic::Zone::kWardKey)};
  for (const std::string_view key : counter::kTablesBought) keys.emplace_back(key);
  for (const clinic::Item* item : clinic::ItemController::GetItems()) {
    keys.emplace_back(item->StockKey());
  }
  return keys;
}

/// The prize card of a completed level, as it shows.
std::string ShownCard() {
  return fmt::format("card {} / {} / {}{}; ", test::TextAt("LevelComplete/CoinPrize/Amount"),
                     test::TextAt("LevelComplete/GemPrize/Amount"),
                     test::TextAt("LevelComplete/EnergyPrize/Amount"),
                     test::IsShown("LevelComplete/Double") ? ", or Double" : "");
}

constexpr std::string_view kSpinOffered = "a spin of the wheel offered; ";

/// Whether the wheel offers a spin: the free one, or one paid for whose prize was not written.
std::string SpinLedger() {
  const bool isOffered = Prefs::GetInt("Spin") != 1 || Prefs::GetInt("SpinsOwed") > 0;
  return isOffered ? std::string(kSpinOffered) : "";
}

/// The order level as a restart finds it, before the shortcuts past the tutorials set it.
std::string LevelLedger() {
  return fmt::format("{} {}; ", shell::PuzzleProgress::kLevelKey,
                     Prefs::GetInt(shell::PuzzleProgress::kLevelKey, -1));
}

/// What the player has in the clinic and the puzzle, as a restart finds it, with the prize card
/// that the puzzle shows again, if it is looked for.
std::string Ledger(Driver& player, bool looksForCard) {
  std::string text = fmt::format("money {}; ", CurrenciesController::Get(CurrencyType::Money));
  for (const std::string& key : LedgerKeys()) {
    if (!Prefs::HasKey(key)) continue;
    const std::string words = Prefs::GetString(key);
    text += words.empty() ? fmt::format("{} {}; ", key, Prefs::GetInt(key))
                          : fmt::format("{} \"{}\"; ", key, words);
  }
  for (clinic::Zone* room : All<clinic::Zone>()) {
    if (room->MoneyStack() != nullptr) {
      text += fmt::format("room {} stack {}; ", room->ID(), room->MoneyStack()->CollectedMoney());
    }
  }
  const auto& level = *Scenes::FindComponent<clinic::LevelController>();
  text += Serialize(level.Save().As<clinic::LevelSave>(), RecordFormat::Json) + "; ";
  const auto& upgrades = *Scenes::FindComponent<clinic::UpgradesController>();
  text += Serialize(upgrades.Save().As<clinic::UpgradesSave>(), RecordFormat::Json) + "; ";

  const BoardPlayer board(player);  // which takes the pending balance and the wheel's prizes over
  if (looksForCard && player.WaitFor([] { return test::IsShown("LevelComplete/Claim"); }, 5)) {
    text += ShownCard();
  }
  for (const auto& [point, element] : BoardPlayer::Field().fieldElements) {
    text += fmt::format("{},{} {}", point.x, point.y, element->Config().Id());
    if (element->generatorParameters && element->generatorParameters->availableToDrop == 0) {
      text += " charging";
    }
    text += "; ";
  }
  const auto& user = BoardPlayer::User();
  text += fmt::format("energy {}, soft {}, hard {}, splitters {}, level {}, experience {}; ",
                      user.energy.Value(), user.softCurrency.Value(), user.hardCurrency.Value(),
                      user.splitters.Value(), user.level.Value(), user.experience.Value());
  text += "stock " + Serialize(DiContainer::Get<merge::IElementsStockService>()->GetData(),
                               RecordFormat::Json);
  return text + "; inventory " +
         Serialize(DiContainer::Get<merge::IInventoryService>()->GetData(), RecordFormat::Json);
}

/// The parts of `found` that `expected` lacks, and the other way round.
std::string Differences(const std::string& found, const std::string& expected) {
  const auto parts = [](const std::string& text) {
    std::set<std::string> split;
    for (size_t start = 0; start < text.size();) {
      const size_t end = std::min(text.find("; ", start), text.size());
      split.insert(text.substr(start, end - start));
      start = end + 2;
    }
    return split;
  };
  const std::set<std::string> has = parts(found);
  const std::set<std::string> wants = parts(expected);
  std::string text;
  for (const std::string& part : has) {
    if (!wants.contains(part)) text += "\n  found:    " + part;
  }
  for (const std::string& part : wants) {
    if (!has.contains(part)) text += "\n  expected: " + part;
  }
  return text;
}

/// Writes all that is pending, so that a kill from here on can only cut the action short.
void WriteEverything() {
  if (Scenes::FindComponent<shell::CustomerManager>() != nullptr) {
    DiContainer::Get<merge::IGameSaveService>()->Flush();
  }
  clinic::SaveController::ForceSave();
  Prefs::Save();
}

/// Past the tutorials to a running clinic, with the board player's level to play.
void EnterGame(Driver& player) {
  EnterClinic(player);
  Prefs::SetInt(shell::PuzzleProgress::kLevelKey, BoardPlayer::kLevel);
}

/// From the clinic back to the menu, as its menu button does.
void OpenMenu(Driver& player) {
  player.TapWhenReady("MenuButton");
  player.Until("MenuPanel");
  player.Wait(0.5);
}

/// From the puzzle back to the clinic.
void LeavePuzzle(Driver& player) {
  shell::GameManager::Instance()->Home();
  player.WaitFor([] { return Scenes::FindComponent<shell::CustomerManager>() == nullptr; });
  player.WaitFor(NavMeshController::IsReady);
  player.Wait(1);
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

/// With the last card of the level ready to serve.
void ReadyLastCard(Driver& player) {
  Prefs::SetInt(CardsKey(), 1);
  ReadyFirstCard(player);
}

void Serve(Driver& player) {
  auto& manager = *Scenes::FindComponent<shell::CustomerManager>();
  const size_t cards = manager.Customers().size();
  player.TapWhenReady(manager.Customers().front()->ClearButton());
  player.WaitFor([&] { return manager.Customers().size() != cards; });
}

/// Serves the last card, and waits until the level counts as complete.
void CompleteTheLevel(Driver& player) {
  Serve(player);
  if (!player.WaitFor([] { return shell::PuzzleProgress::Level() != BoardPlayer::kLevel; })) {
    throw DriveError("the level did not end");
  }
}

/// Completes the level as a player does, and waits with its prize card up until all of it has
/// been written, with nothing pressed.
void ShowThePrizeCard(Driver& player) {
  ReadyLastCard(player);
  WriteEverything();
  CompleteTheLevel(player);
  player.Until("LevelComplete/Claim");
  player.Wait(kWithinASecond);
}

/// With the last card of the level ready to serve, and everything written.
void ReadyTheLastCard(Driver& player) {
  ReadyLastCard(player);
  WriteEverything();
}

/// Waits until nothing flies on the board.
void Settle(Driver& player) {
  const auto* effects = DiContainer::Get<merge::IEffectsManager>();
  if (!player.WaitFor([effects] { return effects->EffectCount() == 0; })) {
    throw DriveError("something is still in flight");
  }
}

void TapCell(Driver& player, merge::GridPoint point, int times = 1) {
  for (int tap = 0; tap < times; ++tap) player.Tap(BoardPlayer::Cell(point));
}

/// Watches the advertisement that the button offers to the end.
void WatchAdvert(Driver& player, const Target& button) {
  player.TapWhenReady(button);
  player.TapWhenReady("AdDone");
}

void Open(Driver& player, const Target& button) {
  player.TapWhenReady(button);
  player.Wait(1);
}

struct Action {
  const char* name;
  /// Runs before the action in every run, and must end with everything written.
  std::function<void(Driver&)> prepare;
  /// As a player does it, up to the moment the screen shows what was gained.
  std::function<void(Driver&)> act;
  /// How long after that a kill may still undo it whole.
  double undoneWithin = kWithinASecond;
  /// A spin of the wheel paid for with an advertisement, which a kill before its prize is written
  /// leaves to be made again.
  bool isSpinPaidFor = false;
  /// Whether a completed level's prize card may be owed, and show again on entering the puzzle.
  enum class Card { None, MayShow, Owed } card = Card::None;
};

void Prepared(Driver& /*player*/) { WriteEverything(); }

const Action kActions[] = {
    // The puzzle and the shell.
    {"TakeOverTheGifts",
     [](Driver&) {
       shell::PrefsHandler::AddCoins(30);
       shell::PrefsHandler::AddGems(2);
       shell::PrefsHandler::AddEnergy(5);
       WriteEverything();
     },
     [](Driver& player) { const BoardPlayer board(player); }},
    {"Serve",
     [](Driver& player) {
       ReadyFirstCard(player);
       WriteEverything();
     },
     Serve},
    {"CompleteALevel", ReadyTheLastCard, CompleteTheLevel},
    {"ThePrizeCardShows", ReadyTheLastCard,
     [](Driver& player) {
       CompleteTheLevel(player);
       player.Until("LevelComplete/Claim");
     },
     kWithinASecond, false, Action::Card::Owed},
    {"ClaimThePrize", ShowThePrizeCard,
     [](Driver& player) { player.TapWhenReady("LevelComplete/Claim"); }, kWithinASecond, false,
     Action::Card::MayShow},
    {"DoubleThePrize", ShowThePrizeCard,
     [](Driver& player) { WatchAdvert(player, "LevelComplete/Double"); }, kWithinASecond, false,
     Action::Card::Owed},
    {"ClaimADoubledPrize",
     [](Driver& player) {
       ShowThePrizeCard(player);
       WatchAdvert(player, "LevelComplete/Double");
       player.Wait(kWithinASecond);
     },
     [](Driver& player) { player.TapWhenReady("LevelComplete/Claim"); }, kWithinASecond, false,
     Action::Card::MayShow},
    {"DropFromAGenerator",
     [](Driver& player) {
       BoardPlayer board(player);
       BoardPlayer::Clear();
       BoardPlayer::Put("Planters#FlowerPot", {0, 0});
       board.Settle();
       WriteEverything();
     },
     [](Driver& player) {
       TapCell(player, {0, 0}, 2);
     },
     kWithinTheInterval},
    {"Merge",
     [](Driver& player) {
       BoardPlayer board(player);
       BoardPlayer::Clear();
       BoardPlayer::Put("Garden#Seed", {0, 0});
       BoardPlayer::Put("Garden#Seed", {0, 1});
       board.Settle();
       WriteEverything();
     },
     [](Driver& player) {
       player.Drag(BoardPlayer::Cell({0, 0}), BoardPlayer::Cell({0, 1}));
       Settle(player);
     },
     kWithinTheInterval},
    {"Sell",
     [](Driver& player) {
       BoardPlayer board(player);
       BoardPlayer::Clear();
       BoardPlayer::Put("Garden#Seed", {0, 0});
       board.Settle();
       WriteEverything();
     },
     [](Driver& player) {
       TapCell(player, {0, 0});
       player.TapWhenReady("InfoPanel/Sell", 1);
     },
     kWithinTheInterval},
    {"Split",
     [](Driver& player) {
       BoardPlayer board(player);
       BoardPlayer::Clear();
       BoardPlayer::Put("Garden#Tulip", {0, 0});
       board.Settle();
       WriteEverything();
     },
     [](Driver& player) {
       TapCell(player, {0, 0});
       player.TapWhenReady("InfoPanel/Split", 1);
       Settle(player);
     },
     kWithinTheInterval},
    {"UnlockForCoins",
     [](Driver& player) {
       BoardPlayer board(player);
       BoardPlayer::Clear();
       BoardPlayer::Put("Garden#Tulip", {0, 0}, true);
       board.Settle();
       WriteEverything();
     },
     [](Driver& player) {
       TapCell(player, {0, 0});
       player.TapWhenReady("InfoPanel/Unlock", 1);
     }},
    {"OpenAGeneratorForGems",
     [](Driver& player) {
       BoardPlayer board(player);
       BoardPlayer::Clear();
       BoardPlayer::Put("Presents#Present", {0, 0});
       board.Settle();
       TapCell(player, {0, 0});
       player.TapWhenReady("InfoPanel/Open", 1);
       WriteEverything();
     },
     [](Driver& player) { player.TapWhenReady("InfoPanel/SkipOpen", 1); }},
    {"RefillAGeneratorForGems",
     [](Driver& player) {
       BoardPlayer board(player);
       BoardPlayer::Clear();
       BoardPlayer::Put("Savings#PiggyBank", {3, 3});
       board.Settle();
       TapCell(player, {3, 3});
       player.Wait(0.5);
       WriteEverything();
     },
     [](Driver& player) { player.TapWhenReady("InfoPanel/SkipCharge", 1); }},
    {"BuyAnInventoryCell",
     [](Driver& player) {
       const BoardPlayer board(player);
       player.TapWhenReady("InventoryPanel/Bag");
       player.Wait(0.5);
       WriteEverything();
     },
     [](Driver& player) { player.TapWhenReady("PaidCell", 1); }},
    {"UseAStar",
     [](Driver& player) {
       BoardPlayer board(player);
       BoardPlayer::Clear();
       BoardPlayer::Put("Stars#Star", {0, 0});
       board.Settle();
       WriteEverything();
     },
     [](Driver& player) {
       TapCell(player, {0, 0}, 2);
       Settle(player);
     },
     kWithinTheInterval},
    {"LevelUp",
     [](Driver& player) {
       const BoardPlayer board(player);
       BoardPlayer::User().experience.SetValue(
           DiContainer::Get<merge::IUserProgressService>()->GetCurrentLevelMaxExp());
       DiContainer::Get<merge::IGameSaveService>()->Save(merge::GameSaveType::User);
       WriteEverything();
     },
     [](Driver& player) {
       const int level = BoardPlayer::User().level.Value();
       player.TapWhenReady("Hud/Level");
       player.Wait(0.5);
       player.TapWhenReady("LevelUp");
       player.WaitFor([level] { return BoardPlayer::User().level.Value() != level; });
     }},
    {"PlaceAReward",
     [](Driver& player) {
       BoardPlayer board(player);
       BoardPlayer::Clear();
       DiContainer::Get<merge::IElementsStockService>()->Add(BoardPlayer::Kind("Garden#Seed"));
       DiContainer::Get<merge::IGameSaveService>()->Save(merge::GameSaveType::Stock);
       WriteEverything();
       LeavePuzzle(player);
     },
     [](Driver& player) {
       BoardPlayer board(player);
       player.TapWhenReady("RewardButton");
       board.Settle();
     },
     kWithinTheInterval},
    {"RefillEnergyByAdvert",
     [](Driver& player) {
       const BoardPlayer board(player);
       BoardPlayer::User().energy.SetValue(1);
       DiContainer::Get<merge::IGameSaveService>()->Save(merge::GameSaveType::User);
       WriteEverything();
     },
     [](Driver& player) {
       const int energy = BoardPlayer::User().energy.Value();
       shell::GameManager::Instance()->RestoreEnergy();  // what the advert's reward calls
       player.WaitFor([energy] { return BoardPlayer::User().energy.Value() != energy; });
     }},
    {"SkipChargingByAdvert",
     [](Driver& player) {
       BoardPlayer board(player);
       BoardPlayer::Clear();
       BoardPlayer::Put("Savings#PiggyBank", {3, 3});
       board.Settle();
       board.Tap({3, 3});
       player.Wait(0.5);
       WriteEverything();
     },
     [](Driver& player) { WatchAdvert(player, "InfoPanel/SkipWithAd"); }},
    {"FreeSpin",
     [](Driver& player) {
       OpenMenu(player);
       Open(player, "SpinButton");
       WriteEverything();
     },
     [](Driver& player) {
       player.TapWhenReady("FreeSpin");
       player.Until("PrizePanel/Action", 15);
     }},
    {"SpinByAdvert",
     [](Driver& player) {
       Prefs::SetInt("Spin", 1);
       OpenMenu(player);
       Open(player, "SpinButton");
       WriteEverything();
     },
     [](Driver& player) {
       WatchAdvert(player, "AdSpin");
       player.Until("PrizePanel/Action", 15);
     },
     kWithinASecond, true},
    {"TakeAWheelPrizeOver",
     [](Driver& player) {
       OpenMenu(player);
       shell::MainMenuHandler::Instance()->AddReward(0);
       WriteEverything();
     },
     [](Driver& player) { const BoardPlayer board(player); }},
    {"DailyGift",
     [](Driver& player) {
       OpenMenu(player);
       Open(player, "DailyButton");
       WriteEverything();
     },
     [](Driver& player) { player.TapWhenReady("ClaimDaily"); }},
    {"DailyGiftAfterThePuzzle",
     [](Driver& player) {
       { const BoardPlayer board(player); }
       LeavePuzzle(player);
       OpenMenu(player);
       Open(player, "DailyButton");
       WriteEverything();
     },
     [](Driver& player) { player.TapWhenReady("ClaimDaily"); }},
    {"StoreGiftByAdvert",
     [](Driver& player) {
       OpenMenu(player);
       Open(player, "StoreButton");
       WriteEverything();
     },
     [](Driver& player) { WatchAdvert(player, "Watch"); }},

    // The clinic.
    {"LayMoneyOnAStack", Prepared, [](Driver&) { Room(0).OnMoneyAdded(30); }},
    {"CollectAStack",
     [](Driver& player) {
       Room(0).OnMoneyAdded(30);
       player.Wait(2);
       WriteEverything();
     },
     [](Driver& player) {
       const int money = CurrenciesController::Get(CurrencyType::Money);
       player.Walk("Room1/MoneyStack");
       player.WaitFor([money] { return CurrenciesController::Get(CurrencyType::Money) != money; });
     }},
    {"BuyMedicine", Prepared,
     [](Driver&) { All<clinic::DispenserUI>().front()->PurchaseSoap(200); }},
    {"MedicineByAdvert", Prepared,
     [](Driver&) { All<clinic::DispenserUI>().front()->GetReward(4); }},  // the advert's reward
    {"HireANurse", Prepared,
     [](Driver&) {
       // The secretary's window, as the first room's ring opens it.
       auto& window = clinic::UIController::GetPage<clinic::UISecretaryWindow>();
       window.ApplyNurseSettings(Room(0));
       const int money = CurrenciesController::Get(CurrencyType::Money);
       for (clinic::DoctorUIPanel* row : All<clinic::DoctorUIPanel>()) {
         row->PurchaseButton();  // only the next nurse's row sells
         if (CurrenciesController::Get(CurrencyType::Money) != money) break;
       }
     }},
    {"TheHiringLessonsFifty",
     [](Driver&) {
       clinic::TutorialController::EnableTutorial(clinic::TutorialStage::HireNurse);
       WriteEverything();
     },
     // The secretary's window, as the lesson opens it, gives the money towards the first nurse.
     [](Driver&) { clinic::UIController::ShowPage<clinic::UISecretaryWindow>(); }},
    {"NurseByAdvert", Prepared,
     [](Driver&) {
       auto& window = clinic::UIController::GetPage<clinic::UISecretaryWindow>();
       window.ApplyNurseSettings(Room(0));
       const int hired = window.OpenedNurses();
       for (clinic::DoctorUIPanel* row : All<clinic::DoctorUIPanel>()) {
         row->RewardAdNursePurchase();  // the advert's reward
         if (window.OpenedNurses() != hired) break;
       }
     }},
    {"BuyAnUpgrade", Prepared,
     [](Driver&) { All<clinic::UpgradeUIPanel>().front()->PurchaseButton(); }},
    {"UpgradeByAdvert", Prepared,
     [](Driver&) { All<clinic::UpgradeUIPanel>().front()->PurchaseAdButton(); }},
    {"BuyATable", Prepared,
     [](Driver&) {
       for (clinic::Purchasable* table : All<clinic::Purchasable>()) {
         if (table->IsOpened() || !table->IsUnlocked() || table->PriceAmount() == 0) continue;
         if (dynamic_cast<clinic::Zone*>(table) != nullptr) continue;
         clinic::PlayerBehavior::GetBehavior()->ProcessPurchase(*table);
         break;
       }
     }},
    {"TableByAdvert", Prepared,
     [](Driver& player) {
       for (clinic::Purchasable* table : All<clinic::Purchasable>()) {
         if (table->IsOpened() || !table->IsUnlocked() || table->PriceAmount() == 0) continue;
         if (dynamic_cast<clinic::Zone*>(table) != nullptr) continue;
         auto& offer = *All<clinic::TableZoneAdButtonBehaviour>().front();
         offer.Initialise(*table);
         offer.RewardAdBedPurchase();  // the advert's reward
         player.WaitFor([table] { return table->IsOpened(); });
         break;
       }
     }},
    {"BuyARoom", Prepared,
     [](Driver&) {
       Prefs::SetInt(clinic::Zone::kUnlockKey, 1);
       clinic::PlayerBehavior::GetBehavior()->ProcessPurchase(Room(1));
     }},
    {"TakeTheOffersGift", Prepared,
     [](Driver& player) {
       Open(player, "OfferButton");
       player.TapWhenReady("TakeGift");
     }},
    {"ClaimAnAward",
     [](Driver& player) {
       Prefs::SetInt(clinic::CounterKeys::kPatientsRescued, 3);
       Open(player, "AwardsButton");
       Open(player, "RescueTab");
       WriteEverything();
     },
     [](Driver& player) {
       auto& row = test::Named<clinic::AchievementRow>("Rescue 3 patients");
       row.Object().GetInParents<ScrollView>()->Reveal(row.GetRect());
       player.Tap(row.ClaimButton().Object());
     }},
    {"ClaimTheDailyAward",
     [](Driver& player) {
       Prefs::SetInt(clinic::CounterKeys::kDogsCured, 20);
       Open(player, "AwardsButton");
       Open(player, "DailyTab");
       WriteEverything();
     },
     [](Driver& player) {
       const int money = CurrenciesController::Get(CurrencyType::Money);
       for (auto* row :
            Scenes::FindObject("DailyPage")->GetAllInChildren<clinic::AchievementRow>()) {
         if (CurrenciesController::Get(CurrencyType::Money) != money) break;
         row->Object().GetInParents<ScrollView>()->Reveal(row->GetRect());
         player.Tap(row->ClaimButton().Object());
       }
     }},
    {"AnAmbulanceTripPays",
     [](Driver& player) {
       Open(player, "AmbulanceButton");
       WriteEverything();
     },
     [](Driver& player) {
       // A chance that brings enough patients for a paid trip, as the button's press draws it.
       uint64_t seed = 1;
       for (; Random::Seed(seed), Random::Range(1, 6) < 3; ++seed) {
       }
       Random::Seed(seed);
       const int rescued = Prefs::GetInt(clinic::CounterKeys::kPatientsRescued);
       Scenes::FindComponent<clinic::Ambulance>()->Rescue();
       player.WaitFor(
           [rescued] { return Prefs::GetInt(clinic::CounterKeys::kPatientsRescued) != rescued; },
           60);
     }},
};

/// An installation set up once for an action, and put back as it was before each run.
class Bench {
 public:
  Bench() {
    game.Run([](Driver& player) {
      EnterGame(player);
      CurrenciesController::Add(CurrencyType::Money, kSavings);
      { const BoardPlayer board(player); }  // with the puzzle's files in place
      LeavePuzzle(player);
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

  /// The ledger that a restart finds after the action was prepared, and the run killed.
  std::string Before(const Action& action) {
    Restore();
    game.RunAndKill([&](Driver& player) {
      EnterGame(player);
      action.prepare(player);
    });
    return LedgerAfterRestart(action);
  }

  /// The action, with `onStep` asked at each step of a write from the moment it begins, and
  /// `then` after it. The run quits in order afterwards, or is killed.
  void Play(const Action& action, const std::function<void(Driver&)>& then, bool quits,
            const std::function<void(int)>& onStep = {}) {
    Restore();
    const auto play = [&](Driver& player) {
      EnterGame(player);
      action.prepare(player);
      std::atomic<int> step = 0;
      if (onStep) {
        Files::SetFault([&](WriteStep, const fs::path&) {
          onStep(step++);
          return false;
        });
      }
      action.act(player);
      then(player);
      Files::SetFault({});
    };
    if (quits) {
      game.Run(play);
    } else {
      game.RunAndKill(play);
    }
  }

  std::string LedgerAfterRestart(const Action& action) {
    game.options.now = start;
    return game.RunFor([&](Driver& player) {
      const std::string level = SpinLedger() + LevelLedger();
      EnterClinic(player);
      return level + Ledger(player, action.card != Action::Card::None);
    });
  }

  test::Installation game;
  fs::path original = game.DataPath().parent_path() / "original";
  std::optional<int64_t> start;
};

/// Whether a kill may have undone the action whole.
bool IsUndone(const Action& action, const std::string& found, const std::string& before) {
  return found == before || (action.isSpinPaidFor && found == std::string(kSpinOffered) + before);
}

std::string ActionName(const Action& action) { return action.name; }
void PrintTo(const Action& action, std::ostream* stream) { *stream << action.name; }

class SharedChangeTest : public testing::TestWithParam<Action> {
 protected:
  Bench bench;
};

// A kill at any step of the action's writes, until it has long been shown, keeps all of it or
// none.
TEST_P(SharedChangeTest, AKillAtAnyStepOfItsWritesKeepsAllOrNothing) {
  const Action& action = GetParam();
  const std::string before = bench.Before(action);
  const auto settle = [&](Driver& player) { player.Wait(action.undoneWithin + 1); };

  const fs::path counted = bench.game.DataPath().parent_path() / "steps";
  // Written as it goes: the game's own writes would ask the hook again.
  // After an orderly quit, which writes whatever the action has not.
  bench.Play(action, settle, true, [&](int step) { std::ofstream(counted) << step + 1; });
  int steps = 0;
  std::ifstream(counted) >> steps;
  const std::string after = bench.LedgerAfterRestart(action);
  ASSERT_NE(before, after) << "the action changed nothing";
  ASSERT_GT(steps, 0);
  RecordProperty("steps", steps);

  for (int stop = 0; stop < steps && !HasFailure(); ++stop) {
    SCOPED_TRACE(fmt::format("killed at step {} of {}", stop, steps));
    bench.Play(action, settle, false, [stop](int step) {
      if (step == stop) _exit(EXIT_SUCCESS);
    });
    const std::string found = bench.LedgerAfterRestart(action);
    EXPECT_TRUE(IsUndone(action, found, before) || found == after) << Differences(found, after);
  }
}

INSTANTIATE_TEST_SUITE_P(, SharedChangeTest, testing::ValuesIn(kActions),
                         [](const auto& info) { return ActionName(info.param); });

/// Seconds after the gain shows, with nothing pressed.
constexpr double kKillDelays[] = {0, 0.5, 1.5, 5, kWithinTheInterval, 60};

class KillAfterTest : public testing::TestWithParam<std::tuple<Action, double>> {
 protected:
  Bench bench;
};

// A kill a moment after the gain shows may undo it whole; from a second on, the restart finds
// what the screen showed, as an orderly quit at that moment leaves it. What the clinic earns
// meanwhile by itself may still be in the last second of its own.
TEST_P(KillAfterTest, FindsWhatWasShownOrWhatWasThereBefore) {
  const auto& [action, delay] = GetParam();
  const auto waiting = [](double seconds) {
    return [seconds](Driver& player) { player.Wait(seconds); };
  };
  const std::string before = bench.Before(action);
  bench.Play(action, waiting(delay), true);
  const std::string shown = bench.LedgerAfterRestart(action);
  ASSERT_NE(before, shown) << "the action changed nothing";
  RecordProperty("shown", Differences(shown, before));
  if (action.card == Action::Card::Owed) {
    EXPECT_THAT(shown, testing::HasSubstr("card ")) << "the prize card did not come back";
  }
  std::string earlier = shown;
  if (delay >= 1) {
    bench.Play(action, waiting(delay - 1), true);
    earlier = bench.LedgerAfterRestart(action);
  }

  bench.Play(action, waiting(delay), false);
  const std::string found = bench.LedgerAfterRestart(action);
  const bool isUndone = delay < action.undoneWithin && IsUndone(action, found, before);
  EXPECT_TRUE(isUndone || found == shown || found == earlier) << Differences(found, shown);
}

INSTANTIATE_TEST_SUITE_P(, KillAfterTest,
                         testing::Combine(testing::ValuesIn(kActions),
                                          testing::ValuesIn(kKillDelays)),
                         [](const auto& info) {
                           return fmt::format("{}_After{}ms", ActionName(std::get<0>(info.param)),
                                              std::lround(std::get<1>(info.param) * 1000));
                         });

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

// Money taken from a stack that a restart laid back is gone from the stack for good.
TEST(EarningsTest, MoneyCollectedFromAStackAfterARestartDoesNotComeBack) {
  test::Installation game;
  game.Run([](Driver& player) {
    EnterClinic(player);
    Room(0).OnMoneyAdded(30);  // a cure's pay
    player.Wait(2);
  });
  const auto purse = [] {
    return fmt::format("money {}, stack {}", CurrenciesController::Get(CurrencyType::Money),
                       Room(0).MoneyStack()->CollectedMoney());
  };
  const std::string collected = game.RunFor([&](Driver& player) {
    EnterClinic(player);
    const int money = CurrenciesController::Get(CurrencyType::Money);
    EXPECT_EQ(Room(0).MoneyStack()->CollectedMoney(), 30) << "the stack was not laid back";
    player.Walk("Room1/MoneyStack");
    EXPECT_TRUE(player.WaitFor(
        [money] { return CurrenciesController::Get(CurrencyType::Money) == money + 30; }));
    return purse();
  });
  for (int restart = 0; restart < 2; ++restart) {
    game.Run([&](Driver& player) {
      EnterClinic(player);
      EXPECT_EQ(purse(), collected) << "restart " << restart;
    });
  }
}

}  // namespace
}  // namespace paws
