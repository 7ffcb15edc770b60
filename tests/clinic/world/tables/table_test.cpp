/*
 * Checks how tables hold animals and customers, and how buying rows and tables opens up the
 * clinic. Bring carries an animal through spawning, pickup and placing, and the first two tests
 * build on the state it leaves. The later tests call OnPurchaseCompleted directly, which skips
 * walking and paying, and then wait for the reveals that follow from it.
 */
#include "clinic/progression/panels/rate_us.h"
#include "clinic/world/animals/animal_behaviour.h"
#include "clinic/world/customers/customer_behaviour.h"
#include "clinic/world/items/dispenser_building.h"
#include "clinic/world/items/item_controller.h"
#include "clinic/world/purchase/purchase_area_behaviour.h"
#include "clinic/world/running_clinic.h"
#include "clinic/world/spawner/animal_spawner.h"
#include "clinic/world/tables/table_behaviour.h"
#include "clinic/world/tables/table_zone_behaviour.h"
#include "clinic/world/visitors/visitor_behaviour.h"
#include "clinic/world/zones/zone.h"
#include "platform/storage/prefs.h"

namespace paws::clinic {
namespace {

class Tables : public RunningClinic {
 protected:
  // Returns a spawned dog after trying to place it on the table; the wait lets the placing finish.
  // With the four places taken, the animal stays in the player's hands instead.
  AnimalBehaviour& Bring(SicknessType sickness) {
    AnimalBehaviour& animal = *room.GetAnimalSpawner()
                                   ->SpawnVisitorWithRandomAnimal(AnimalType::Dog, sickness)
                                   ->HeldAnimal();
    animal.PickAnimal(Vet());
    table.PlaceAnimal(Vet(), true);
    player.Wait(0.6);
    return animal;
  }

  Zone& room = Named<Zone>("Room1");
  TableBehaviour& table = Named<TableBehaviour>("Room1/Table1");
};

TEST_F(Tables, ACureFreesThePlaceOfThatAnimalAndTheNextOneTakesIt) {
  AnimalBehaviour& first = Bring(SicknessType::Dirt);
  // Remembered now, because curing takes the animal off the table and its parent would no longer
  // tell which place it had.
  const SceneObject* place = first.Object().Parent();
  for (int i = 0; i < 3; ++i) Bring(SicknessType::Infection);
  AnimalBehaviour& fifth = Bring(SicknessType::Stomach);
  EXPECT_TRUE(Vet().IsAnimalCarrying());
  // The required item follows the sicknesses on the table: soap for the dirt of the first animal,
  // then an injection once only the three infections are left.
  EXPECT_EQ(room.GetRequiredItem(), ItemType::Soap);

  first.CureAnimal(Vet());
  EXPECT_EQ(table.NoOfAnimalsInTable(), 3);
  EXPECT_EQ(room.TableAnimalsAmount(), 3);
  EXPECT_EQ(room.GetRequiredItem(), ItemType::Injection);

  table.PlaceAnimal(Vet(), true);
  player.Wait(0.6);
  EXPECT_EQ(fifth.Object().Parent(), place);
  EXPECT_EQ(room.GetTableAnimalByItem(ItemType::Mixtrue), &fifth);
  // An animal being treated is passed over, so the same one is not handed out twice.
  fifth.MarkAsBusy();
  EXPECT_EQ(room.GetTableAnimalByItem(ItemType::Mixtrue), nullptr);
}

TEST_F(Tables, CustomersSitApartFromTheAnimalsAndLeaveThemBehind) {
  const AnimalBehaviour& animal = Bring(SicknessType::Dirt);
  // Without a seated customer the loop below would pass without checking anything.
  ASSERT_GT(table.NoOfCustomersInTable(), 0);
  for (const CustomerBehaviour* customer : table.Object().GetAllInChildren<CustomerBehaviour>()) {
    EXPECT_GT(glm::distance(customer->GetTransform().Position(), animal.GetTransform().Position()),
              2.5F);
  }

  ASSERT_TRUE(player.WaitFor([&] { return table.NoOfCustomersInTable() == 0; }, 10));
  EXPECT_EQ(table.NoOfAnimalsInTable(), 1);
  EXPECT_EQ(table.HeldAnimal(), &animal);
}

TEST_F(Tables, ARowRevealsItsTablesInTurnAndPutsTheNextOnOffer) {
  RateUsController::Rate();
  auto& row = Named<TableZoneBehaviour>("Room1/Row2");
  const auto& next = Named<TableZoneBehaviour>("Room1/Row3");
  EXPECT_EQ(next.Pad(), nullptr);
  // Pushes towards smaller z for four seconds; the unbought row must stop the player more than 4
  // units short of its own position.
  player.Stick({0, -1}, 4);
  const float barrier = row.GetTransform().Position().z + 4;
  EXPECT_GT(Vet().GetTransform().Position().z, barrier);

  row.OnPurchaseCompleted();
  EXPECT_NE(next.Pad(), nullptr);
  // Polling stops as soon as the first table has its pad, while the last is still due. A fixed
  // wait could overshoot the gap between them.
  ASSERT_TRUE(player.WaitFor([&] { return row.TableBehaviours().front()->Pad() != nullptr; }, 1));
  EXPECT_EQ(row.TableBehaviours().back()->Pad(), nullptr);
  player.Wait(0.25);
  EXPECT_NE(row.TableBehaviours().back()->Pad(), nullptr);
  player.Walk(next.Pad()->Object());
}

TEST_F(Tables, OnlyTheFirstRoomsEighthUnlocksTheOtherRooms) {
  const PurchaseAreaBehaviour& door = *Named<Zone>("Room2").Pad();
  for (const char* name : {"Room1/Row2", "Room1/Table7"}) {
    Named<Purchasable>(name).OnPurchaseCompleted();
    // Gives the reveal started by one purchase time to finish before the next purchase.
    player.Wait(1.2);
  }
  EXPECT_TRUE(door.IsBlocked());
  Named<Purchasable>("Room1/Table8").OnPurchaseCompleted();
  EXPECT_FALSE(door.IsBlocked());
  EXPECT_EQ(Prefs::GetInt(Zone::kUnlockKey), 1);

  // Cleared by hand, so that a write caused by the eighth table of Room2 would show up as a 1.
  Prefs::SetInt(Zone::kUnlockKey, 0);
  Named<Zone>("Room2").OnPurchaseCompleted();
  for (const char* name : {"Room2/Row2", "Room2/Table8"}) {
    Named<Purchasable>(name).OnPurchaseCompleted();
    player.Wait(1.2);
  }
  EXPECT_EQ(Prefs::GetInt(Zone::kUnlockKey), 0);
}

}  // namespace
}  // namespace paws::clinic
