/*
 * Plays the clinic through a scripted player and checks that patients can be cured, parts bought,
 * and the result found again after a restart. An Installation carries the saved data from one run
 * to the next, while a Driver plays within a single run. The helpers act on the loaded world
 * through Named, Vet and Money, so EnterClinic has to come before them.
 */
#include <set>

#include <fmt/core.h>

#include "clinic/progression/panels/rate_us.h"
#include "clinic/world/animals/animal_behaviour.h"
#include "clinic/world/items/dispenser_building.h"
#include "clinic/world/items/item_controller.h"
#include "clinic/world/money/money_stack_behaviour.h"
#include "clinic/world/purchase/purchase_area_behaviour.h"
#include "clinic/world/running_clinic.h"
#include "clinic/world/sicknesses/sickness.h"
#include "clinic/world/tables/table_behaviour.h"
#include "clinic/world/tables/table_zone_behaviour.h"
#include "clinic/world/zones/zone.h"
#include "platform/storage/prefs.h"

namespace paws::clinic {
namespace {

/// Carries the next patient to the first table and fetches its medicine.
SicknessType CureNextPatient(Driver& player) {
  const Zone& room = Named<Zone>("Room1");
  // The room may offer no patient, or one that is not in the Waiting state yet, so both are waited
  // out. ASSERT cannot be used in a function that returns a value, so a failure here is recorded
  // and play goes on.
  EXPECT_TRUE(player.WaitFor(
      [&] {
        const AnimalBehaviour* next = room.GetFreeWaitingAnimal();
        return next != nullptr && next->State() == AnimalState::Waiting;
      },
      120));
  player.Walk(room.GetFreeWaitingAnimal()->Object());
  EXPECT_TRUE(player.WaitFor([] { return Vet().IsAnimalCarrying(); }, 3));
  player.Walk("Room1/Table1");

  // It may be a neighbour of the one that the player went for.
  const Ref<AnimalBehaviour> placed = Named<TableBehaviour>("Room1/Table1").HeldAnimal();
  AnimalBehaviour& patient = *placed;
  const Sickness& sickness = *patient.ActiveSickness();
  EXPECT_TRUE(patient.AwaitsTreatment());
  for (const DispenserBuilding* dispenser : room.Dispensers()) {
    if (dispenser->Type() != sickness.RequiredItem()) continue;
    player.Walk(*dispenser->Object().Find("Front"));
  }
  EXPECT_TRUE(player.WaitFor([&] { return Vet().HasItem(sickness.RequiredItem()); }, 3));
  player.Walk(patient.Object());
  EXPECT_TRUE(patient.IsCured());
  return sickness.Type();
}

/// Collects the room's takings until they cover the price, and pays it on the pad.
void EarnAndBuy(Driver& player, Purchasable& purchase) {
  // The takings come from Room1 whatever is being bought, Room2 included.
  player.Walk("Room1/MoneyStack");
  ASSERT_TRUE(player.WaitFor([&] { return Money() >= purchase.PriceAmount(); }, 600));
  player.Walk(purchase.Pad()->Object());
  // Read on the pad, after collecting has ended, so that the price is the whole difference: 70
  // before and a price of 40 must leave exactly 30.
  const int before = Money();
  player.TapWhenReady("BuyButton", 5);
  ASSERT_TRUE(purchase.IsOpened());
  EXPECT_EQ(Money(), before - purchase.PriceAmount());
  player.Wait(1.5);
}

// Puts the money and the amount of each item on one line, such as "money 120 3 0" for two items,
// so that a single comparison across a restart shows a coin or an item lost or gained.
std::string Progress() {
  std::string text = fmt::format("money {}", Money());
  for (const Item* item : ItemController::GetItems()) text += fmt::format(" {}", item->NoOfItems());
  return text;
}

TEST(ClinicPlay, CuresEachSicknessBuysATableARowAndARoomAndFindsThemAfterARestart) {
  test::Installation game;
  const std::string progress = game.RunFor([](Driver& player) {
    EnterClinic(player);
    RateUsController::Rate();
    EarnAndBuy(player, Named<TableBehaviour>("Room1/Table2"));
    EarnAndBuy(player, Named<TableZoneBehaviour>("Room1/Row2"));
    EXPECT_TRUE(Named<Zone>("Room2").Pad()->IsBlocked());
    EarnAndBuy(player, Named<TableBehaviour>("Room1/Table8"));

    const test::PlayedClips played;
    std::set<SicknessType> cured;
    // The set drops repeats, so three patients with two sicknesses between them give a size of 2.
    // Thirty patients are the limit, after which the count below fails.
    for (int patients = 0; patients < 30 && cured.size() < 4; ++patients) {
      cured.insert(CureNextPatient(player));
    }
    EXPECT_EQ(cured.size(), 4U);
    // Medicine is handed out and patients are cured without a sound: what sounds on the way is
    // only money picked up.
    EXPECT_THAT(played.Paths(), testing::Each(testing::AnyOf("Sounds/Play", "Sounds/PickCash")));

    EarnAndBuy(player, Named<Zone>("Room2"));
    player.Walk("Room2/Table1");
    EXPECT_TRUE(player.WaitFor([] { return Named<Zone>("Room2").WaitingAnimalsAmount() > 0; }));
    return Progress();
  });

  game.Run([&](Driver& player) {
    EnterClinic(player);
    // Compared before the player walks anywhere, so that nothing collected on a walk in this run
    // gets into the sum.
    EXPECT_EQ(Progress(), progress);
    for (const char* bought : {"Room1/Table2", "Room1/Row2", "Room1/Table8", "Room2"}) {
      EXPECT_TRUE(Named<Purchasable>(bought).IsOpened()) << bought;
      EXPECT_EQ(Named<Purchasable>(bought).Pad(), nullptr) << bought;
    }
    for (const char* offered : {"Room1/Table7", "Room1/Row3", "Room2/Table2", "Room3"}) {
      const PurchaseAreaBehaviour* pad = Named<Purchasable>(offered).Pad();
      EXPECT_TRUE(pad != nullptr && !pad->IsBlocked()) << offered;
    }
    EXPECT_EQ(Prefs::GetInt(Zone::kWardKey), 1);
    player.Walk("Room2/MoneyStack");
    EXPECT_TRUE(player.WaitFor([] { return Named<Zone>("Room2").TableCustomersAmount() > 0; }));
    EXPECT_TRUE(player.WaitFor([] { return Named<Zone>("Room2").WaitingAnimalsAmount() > 0; }));
  });
}

// The room is filled with customers as the clinic loads, and some are soon sent away. Paid for,
// they would make every restart worth a room's fees.
TEST(ClinicPlay, ARestartPaysNothingForTheCustomersWhoAreAtTheTablesAsItBegins) {
  test::Installation game;
  // The runs share one installation, so the second and third start from what the run before them
  // saved.
  for (int run = 0; run < 3; ++run) {
    SCOPED_TRACE(run);
    game.Run([](Driver& player) {
      EnterClinic(player);
      Vet().LevelStart(Named("SpawnPoint").GetTransform().Position());
      player.Wait(1);
      // Without customers at the tables, the empty stack below would prove nothing.
      EXPECT_GT(Named<Zone>("Room1").TableCustomersAmount(), 0);
      // Past their leaving, and too soon for anyone who walked in to have sat out a visit.
      player.Wait(10);
      EXPECT_EQ(Named<MoneyStackBehaviour>("Room1/MoneyStack").CollectedMoney(), 0);
    });
  }
}

TEST(ClinicPlay, EveryPadAndFixtureOfTheWholeClinicCanBeWalkedTo) {
  test::Installation game;
  Driver player(game.options);
  EnterClinic(player);
  RateUsController::Rate();
  SetMoney(1'000'000);
  const auto buy = [&](Purchasable& purchase) {
    // What is available already is passed over, since an opened part may have no pad left to walk
    // to.
    if (purchase.IsAvailable()) return;
    player.Walk(purchase.Pad()->Object());
    player.TapWhenReady("BuyButton", 5);
    player.Wait(1.5);
    EXPECT_TRUE(purchase.IsOpened()) << purchase.Object().Path();
  };
  int tables = 0;
  for (const char* name : {"Room1", "Room2", "Room3"}) {
    Zone& room = Named<Zone>(name);
    buy(room);
    // Bought from the outside in: the room, then a row, then that row's tables.
    for (TableZoneBehaviour* row : room.TableZones()) {
      buy(*row);
      for (TableBehaviour* table : row->TableBehaviours()) buy(*table);
      tables += static_cast<int>(row->TableBehaviours().size());
    }
    for (const DispenserBuilding* dispenser : room.Dispensers()) {
      player.Walk(*dispenser->Object().Find("Front"));
      EXPECT_TRUE(player.WaitFor([&] { return Vet().HasItem(dispenser->Type()); }, 3));
      // Dropped before the next dispenser is tried, so that medicine still in hand cannot pass for
      // medicine just fetched.
      player.Walk(*room.Object().Find("Bin/Front"));
      player.TapWhenReady("Drop", 2);
      EXPECT_FALSE(Vet().HasItem(dispenser->Type()));
    }
  }
  EXPECT_EQ(tables, 54);
  // The 54 tables make 18 for each of the three rooms.
  for (const char* counter : {"TableCounter_0", "TableCounterRoom1", "TableCounterRoom2"}) {
    EXPECT_GE(Prefs::GetInt(counter), 18) << counter << " must reach its room's award";
  }
}

}  // namespace
}  // namespace paws::clinic
