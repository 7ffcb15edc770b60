/*
 * Plays the clinic from a new installation until nothing is left to buy, and holds the pace of its
 * economy to limits. Sit is one run of the game: it buys for a while, plays a puzzle level, and
 * hands its purchases back as text. PlayThrough repeats it on the same installation and parses
 * that text into a list in order of time, from which the test works out when rooms were complete
 * and how long the waits were. A last run then counts what was really bought.
 */
#include <algorithm>
#include <iomanip>
#include <sstream>

#include <fmt/core.h>

#include "clinic/progression/upgrades/upgrades_controller.h"
#include "clinic/world/items/item_controller.h"
#include "clinic/world/level/level.h"
#include "clinic/world/level/level_controller.h"
#include "clinic/world/running_clinic.h"
#include "clinic/world/tables/table_behaviour.h"
#include "clinic/world/tables/table_zone_behaviour.h"
#include "clinic/world/zones/zone.h"
#include "platform/core/time.h"
#include "support/clinic_keeper.h"
#include "support/order_solver.h"
#include "support/testing.h"
#include "support/tutorial_follower.h"

namespace paws::clinic {
namespace {

using test::ClinicKeeper;

constexpr double kMinute = 60;
// In seconds of game time: 90 under a sanitizer, 1200 otherwise. The sanitized run is therefore
// too short to reach the last purchase.
constexpr double kSitting = (test::kIsSanitized ? 1.5 : 20) * kMinute;
constexpr int kMostSittings = test::kIsSanitized ? 2 : 10;

struct Purchase {
  std::string name;
  int price = 0;
  /// Since the installation, and since the purchase or the start before it.
  double minute = 0;
  double minutesWaited = 0;
};

/// One run of the game: a while in the clinic and then a level of the puzzle. Returns its
/// purchases, one to a line.
std::string Sit(Driver& player, int64_t installedAt) {
  test::GoToClinic(player);
  test::TutorialFollower(player).FollowToTheEnd();
  ClinicKeeper keeper(player);
  std::ostringstream lines;
  // The time is checked only between purchases, so one begun just before the end is still finished
  // and reported.
  for (const double end = Time::Now() + kSitting; Time::Now() < end;) {
    const double start = Time::Now();
    const std::optional<ClinicKeeper::Offer> bought = keeper.BuyNext();
    // Leaves without a puzzle level, but with what was bought before. PlayThrough therefore stops
    // at the sitting after this one, whose text is empty.
    if (!bought) return lines.str();
    // The name is quoted so that a space in it does not split it when read back. A purchase 90
    // seconds after the installation that took 30 seconds to reach ends in "1.5 0.5".
    lines << std::quoted(bought->name) << ' ' << bought->price << ' '
          << static_cast<double>(Clock::UnixSeconds() - installedAt) / kMinute << ' '
          << (Time::Now() - start) / kMinute << '\n';
  }
  keeper.ClosePanels();
  test::OrderSolver(player).PlayLevel();
  test::GoToClinic(player);
  keeper.CollectEverything();
  return lines.str();
}

/// Sittings from a new installation, until one finds nothing more to buy.
std::vector<Purchase> PlayThrough(test::Installation& game) {
  const int64_t installedAt = *game.options.now;
  std::vector<Purchase> purchases;
  // The seed moves on with each sitting, so that no two of them run with the same one.
  for (int sitting = 0; sitting < kMostSittings; ++sitting, ++game.options.seed) {
    std::istringstream lines(game.RunFor([&](Driver& player) { return Sit(player, installedAt); }));
    if (lines.str().empty()) break;
    // Reading past the last line fails the stream, which ends the loop before a half-read purchase
    // is stored.
    for (Purchase each;
         lines >> std::quoted(each.name) >> each.price >> each.minute >> each.minutesWaited;) {
      fmt::print("{:5.1f} min (+{:3.1f})  {:<14} {:>6}\n", each.minute, each.minutesWaited,
                 each.name, each.price);
      purchases.push_back(each);
    }
  }
  return purchases;
}

/// Prints when the room opened, and returns when its last table did.
double MinutesToComplete(const std::string& room, const std::vector<Purchase>& purchases) {
  double opened = 0;
  double complete = 0;
  for (const Purchase& purchase : purchases) {
    if (purchase.name == room) opened = purchase.minute;
    // Each table overwrites the time of the one before, so the result is the last table's only
    // because purchases are in order of time. A room without tables gives 0.
    if (purchase.name.starts_with(room + "/Table")) complete = purchase.minute;
  }
  fmt::print("{} opened after {:.0f} min, and had every table after {:.0f} min\n", room, opened,
             complete);
  return complete;
}

void ExpectEverythingBought(Driver& player) {
  test::GoToClinic(player);
  int tables = 0;
  size_t nurses = 0;
  for (const Zone* room : LevelController::CurrentLevel()->Zones()) {
    nurses += room->Nurses().size();
    for (const TableZoneBehaviour* row : room->TableZones()) {
      for (const TableBehaviour* table : row->TableBehaviours())
        tables += table->IsOpened() ? 1 : 0;
    }
  }
  EXPECT_EQ(tables, 54);
  EXPECT_EQ(nurses, 12U);
  // An upgrade without a next stage has been bought to its end.
  for (const BaseUpgrade* upgrade : UpgradesController::ActiveUpgrades()) {
    EXPECT_EQ(upgrade->NextStage(), nullptr) << upgrade->Title();
  }
}

TEST(WholeGame, IsPlayedFromANewInstallationToTheLastPurchase) {
  Log::SetPrintedLevel(LogLevel::Exception);
  test::Installation game;
  const std::vector<Purchase> purchases = PlayThrough(game);
  ASSERT_FALSE(purchases.empty());
  // Two short sittings prove only that the game runs and sells something; the totals and times
  // below need the full length.
  if (test::kIsSanitized) return;
  game.Run(ExpectEverythingBought);

  EXPECT_NEAR(MinutesToComplete("Room1", purchases), 20, 5);
  MinutesToComplete("Room2", purchases);
  MinutesToComplete("Room3", purchases);
  // Two to three hours for a person, who is never as unerring as the script.
  EXPECT_GT(purchases.back().minute, 115);
  EXPECT_LT(purchases.back().minute, 150);

  const auto longWaits = std::ranges::count_if(
      purchases, [](const Purchase& purchase) { return purchase.minutesWaited > 2; });
  const double longest = std::ranges::max(purchases, {}, &Purchase::minutesWaited).minutesWaited;
  fmt::print("{} purchases in {:.0f} min; {} were over 2 min away, the furthest {:.1f} min\n",
             purchases.size(), purchases.back().minute, longWaits, longest);
  // Whole-number division: of 83 purchases, at most 19 may have taken over two minutes.
  EXPECT_LT(longWaits, std::ssize(purchases) / 4);
  EXPECT_LT(longest, 4);
}

TEST_F(RunningClinic, APlayerWithoutMoneyOrMedicineEarnsAWayBack) {
  for (Item* item : ItemController::GetItems()) item->SetNoOfItems(0);
  ASSERT_EQ(Money(), 0);
  ClinicKeeper keeper(player);
  const auto isStocked = [](const Item* item) { return item->NoOfItems() > 0; };
  while (!std::ranges::all_of(ItemController::GetItems(), isStocked)) {
    // BuyNext may come back empty-handed here, so this limit of six minutes is what ends the loop
    // if the stock never recovers.
    ASSERT_LT(Time::Now(), 6 * kMinute);
    keeper.BuyNext();
  }
}

}  // namespace
}  // namespace paws::clinic
