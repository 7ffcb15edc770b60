/*
 * Lets the spawner bring patients and customers by itself and checks how many come and when it
 * holds back. The tests buy tables to raise the demand and wait long enough for the numbers to
 * settle before counting.
 */
#include "clinic/world/characters/quiet_clinic.h"
#include "clinic/world/customers/customer_behaviour.h"
#include "clinic/world/tables/table_zone_behaviour.h"

namespace paws::clinic {
namespace {

using TheSpawner = QuietClinic;

TEST_F(TheSpawner, BringsOnePatientForEachFreeTableUpToSevenAndStaysStopped) {
  Spawner().StartAutoSpawn(0);
  player.Wait(30);
  EXPECT_EQ(Room().WaitingAnimalsAmount(), 1);

  for (TableZoneBehaviour* row : Room().TableZones()) {
    if (!row->IsAvailable()) row->OnPurchaseCompleted();
    player.Wait(1);
    for (TableBehaviour* table : row->TableBehaviours()) table->OnPurchaseCompleted();
  }
  // The tables are bought by now, so the limit of 7 holds the number down, not the lack of free
  // tables.
  player.Wait(60);
  EXPECT_EQ(Room().WaitingAnimalsAmount(), 7);

  Spawner().DisableAutoSpawn();
  // A start after the disabling must do nothing: with one of the 7 taken away, the count stays at
  // 6.
  Spawner().StartAutoSpawn(0);
  Room().GetFreeWaitingAnimal()->PickAnimal(Vet());
  player.Wait(10);
  EXPECT_EQ(Room().WaitingAnimalsAmount(), 6);
}

TEST_F(TheSpawner, SeatsFourFifthsAtOnceThenSendsThreeAwayAndKeepsTenComing) {
  for (TableBehaviour* table : Room().TableZones().front()->TableBehaviours()) {
    table->OnPurchaseCompleted();
  }
  Spawner().SpawnBulkCustomers();
  player.Wait(1);
  EXPECT_EQ(Room().TableCustomersAmount(), 13);
  player.Wait(5);
  EXPECT_EQ(Room().TableCustomersAmount(), 10);

  // The count moves as customers come and go, so its peak is sampled every second. It has to reach
  // 10 and never pass it.
  int most = 0;
  player.Wait(120);
  for (int second = 0; second < 120; ++second) {
    player.Wait(1);
    most = std::max(most, Spawner().SpawnedCustomersCount());
  }
  EXPECT_EQ(most, 10);
}

}  // namespace
}  // namespace paws::clinic
