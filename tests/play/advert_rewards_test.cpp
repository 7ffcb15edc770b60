// What an advertisement pays is on disk within a second of the screen showing it: a kill half a
// second later keeps all of it or none, and one a second and a half later keeps it.

#include <fmt/core.h>

#include "clinic/progression/pages/ui_controller.h"
#include "clinic/progression/secretary/secretary_rows.h"
#include "clinic/progression/secretary/ui_secretary_window.h"
#include "clinic/progression/upgrades/upgrades_controller.h"
#include "clinic/world/items/item.h"
#include "clinic/world/level/level.h"
#include "clinic/world/level/level_controller.h"
#include "clinic/world/player/player_behavior.h"
#include "clinic/world/tables/table_behaviour.h"
#include "clinic/world/zones/zone.h"
#include "drive/board_player.h"
#include "drive/clinic_shortcuts.h"
#include "merge/model/player/user_service_model.h"
#include "merge/model/saves/game_save_service.h"
#include "platform/storage/prefs.h"
#include "shell/prefs_handler.h"
#include "support/installation.h"
#include "support/lookup.h"

namespace paws {
namespace {

using merge::BoardPlayer;

// The game that places the generator and the later one that reads it are separate runs, so both
// have to name the same cell.
constexpr merge::GridPoint kGenerator{3, 3};

// Returns right after the closing tap, so the delay before the kill is counted from about the
// moment of the reward.
void WatchTheAdvertisement(Driver& player, const Target& button) {
  player.TapWhenReady(button);
  player.TapWhenReady("AdDone");
}

/// Writes the puzzle and the keys now, so that only the reward is left to write.
void WritePuzzle() {
  // The assertion needs a void function and leaves only this one when it fails; the caller carries
  // on.
  auto& saves = *DiContainer::Get<merge::IGameSaveService>();
  saves.Save(merge::GameSaveType::All);
  ASSERT_TRUE(saves.Flush());
}

void VisitSecretary(Driver& player) {
  const Vec3 ring = Scenes::FindObject("Room1/SecretaryRing")->GetTransform().Position();
  // The player is set down 7 units short of the ring and walks the rest, so the window opens by
  // the walk into it.
  clinic::PlayerBehavior::GetBehavior()->LevelStart(ring - kForward * 7.0F);
  player.Wait(0.1);
  player.Walk("Room1/SecretaryRing");
  player.Until("Secretary", 2);
  player.Wait(1.2);
}

// Needs a current level, so the clinic must have been entered first.
const clinic::Zone& FirstRoom() { return *clinic::LevelController::CurrentLevel()->Zones().at(0); }

// One row of the table below. The two functions run in separate games on the same installation, so
// they can share nothing but what was written to disk.
struct AdvertReward {
  const char* name;
  /// From a game that has just booted; ends with the advertisement watched.
  std::function<void(Driver&)> watch;
  /// From a game that has just booted again.
  std::function<std::string(Driver&)> read;
  std::string before;
  std::string after;
};

// GoogleTest finds this by argument lookup and uses it to name the row in its messages, in place
// of a dump of the struct's bytes.
void PrintTo(const AdvertReward& reward, std::ostream* out) { *out << reward.name; }

// The two texts at the end of a row must equal what its read function formats on an untouched
// installation and after exactly one advertisement, as with the pills: 50, then 50 + 10 = 60. A
// change to a reward or a default amount has to be made here too.
const AdvertReward kRewards[] = {
    {"AnUpgrade",
     [](Driver& player) {
       EnterClinic(player);
       VisitSecretary(player);
       player.TapWhenReady("UpgradesTab");
       auto& window = clinic::UIController::GetPage<clinic::UISecretaryWindow>();
       auto& row = *window.Object().GetInChildren<clinic::UpgradeUIPanel>();
       WatchTheAdvertisement(player, *row.Object().Find("Watch"));
       // Waiting for the new level on screen makes sure the reward was given before the countdown
       // to the kill starts.
       player.Until("LVL 2", 1);
     },
     [](Driver& player) {
       EnterClinic(player);
       // The sum runs over all active upgrades, so it does not matter which one the first row
       // offered.
       int levels = 0;
       for (const clinic::BaseUpgrade* upgrade : clinic::UpgradesController::ActiveUpgrades()) {
         levels += upgrade->UpgradeLevel();
       }
       return fmt::format("{} levels bought", levels);
     },
     "0 levels bought", "1 levels bought"},
    {"ANurse",
     [](Driver& player) {
       EnterClinic(player);
       VisitSecretary(player);
       WatchTheAdvertisement(player, "Nurses/Watch");
     },
     [](Driver& player) {
       EnterClinic(player);
       return fmt::format("{} nurses", FirstRoom().Nurses().size());
     },
     "0 nurses", "1 nurses"},
    {"ATable",
     [](Driver& player) {
       EnterClinic(player);
       player.Walk("Room1/Table3");
       WatchTheAdvertisement(player, "FreeButton");
       // The countdown must not start before the table is open, which may take up to a second.
       player.WaitFor([] { return test::Named<clinic::TableBehaviour>("Room1/Table3").IsOpened(); },
                      1);
     },
     [](Driver& player) {
       EnterClinic(player);
       return fmt::format("open {}",
                          test::Named<clinic::TableBehaviour>("Room1/Table3").IsOpened());
     },
     "open false", "open true"},
    {"Medicine",
     [](Driver& player) {
       EnterClinic(player);
       player.TapWhenReady("MedicineButton");
       WatchTheAdvertisement(player, "PillRow/Watch");
     },
     [](Driver& player) {
       player.Until("MenuCanvas");
       // The stored count is read directly. When the key was never written the default stock is
       // returned, so a lost reward reads as 50 and not as 0.
       return fmt::format("{} pills", Prefs::GetInt("Pill", clinic::Item::kDefaultStock));
     },
     "50 pills", "60 pills"},
    {"AStoreGift",
     [](Driver& player) {
       SkipTutorials();
       player.TapWhenReady("StoreButton");
       WatchTheAdvertisement(player, "GemShelf/Watch");
     },
     [](Driver& player) {
       player.Until("MenuCanvas");
       return fmt::format("{} gems waiting", shell::PrefsHandler::AddGems());
     },
     "0 gems waiting", "5 gems waiting"},
    {"AnEnergyRefill",
     [](Driver& player) {
       BoardPlayer board(player);
       BoardPlayer::Put("Planters#FlowerPot", kGenerator);
       board.Settle();
       // With no energy left, tapping the generator brings up the refill offer. The zero must be
       // set before the puzzle is written, or the next game could find the old energy on disk and
       // look refilled without a reward.
       BoardPlayer::User().energy.SetValue(0);
       WritePuzzle();
       board.Tap(kGenerator, 2);
       WatchTheAdvertisement(player, "NoEnergy/Refill");
     },
     [](Driver& player) {
       const BoardPlayer board(player);
       // Compares with a lower bound, since the exact amount may differ by the time the second
       // game reads it.
       return fmt::format("full {}", BoardPlayer::User().energy.Value() >= 100);
     },
     "full false", "full true"},
    {"SkippingACharge",
     [](Driver& player) {
       BoardPlayer board(player);
       BoardPlayer::Put("Savings#PiggyBank", kGenerator);
       board.Settle();
       // The generator is on disk before the advertisement starts, so even the early kill leaves
       // an element in its cell for the read function to dereference.
       WritePuzzle();
       board.Tap(kGenerator);
       WatchTheAdvertisement(player, "InfoPanel/SkipWithAd");
     },
     [](Driver& player) {
       const BoardPlayer board(player);
       const auto& charge = *BoardPlayer::Field().ElementAt(kGenerator)->generatorParameters;
       return fmt::format("charged {}", charge.availableToDrop > 0);
     },
     "charged false", "charged true"},
};

class AdvertRewardTest : public testing::TestWithParam<AdvertReward> {};

TEST_P(AdvertRewardTest, IsKeptWholeWithinASecond) {
  const AdvertReward& reward = GetParam();
  // Each delay gets an installation of its own, so the reward kept in one round cannot be found in
  // the other.
  for (const double seconds : {0.5, 1.5}) {
    SCOPED_TRACE(fmt::format("killed {} s after the reward", seconds));
    test::Installation game;
    game.RunAndKill([&](Driver& player) {
      reward.watch(player);
      player.Wait(seconds);
    });
    // This second start on the same installation sees only what reached the disk before the kill.
    const std::string found = game.RunFor(reward.read);
    if (seconds < 1) {
      // A reward that was written in part would give a third text and match neither.
      EXPECT_THAT(found, testing::AnyOf(reward.before, reward.after));
    } else {
      EXPECT_EQ(found, reward.after);
    }
  }
}

// The row's name becomes part of the test's name, so it must be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(, AdvertRewardTest, testing::ValuesIn(kRewards),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace paws
