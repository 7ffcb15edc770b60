/*
 * Covers the life of a room: closed, revealed, filled with customers and nurses, and unloaded.
 * Most tests work on the running clinic, opening a room through OnPurchaseCompleted and reading
 * positions, materials and counts from the scene. The last two build small scenes of their own
 * from JSON, for the numbering of zones and for a swing door, and need no clinic. Reveals, seating
 * and unloading take time, so the waits are part of what is being checked.
 */
#include "clinic/world/zones/zone.h"

#include "clinic/progression/upgrades/upgrades_controller.h"
#include "clinic/world/customers/customer_behaviour.h"
#include "clinic/world/game/game_controller.h"
#include "clinic/world/level/level.h"
#include "clinic/world/level/level_controller.h"
#include "clinic/world/nurses/nurse_behaviour.h"
#include "clinic/world/running_clinic.h"
#include "clinic/world/zones/doors.h"
#include "platform/navigation/nav_mesh_agent.h"
#include "platform/render/world/model_renderer.h"
#include "shell/scenes/environment_manager.h"

namespace paws::clinic {
namespace {

using Rooms = RunningClinic;

TEST_F(Rooms, AClosedRoomKeepsThePlayerOutUntilItIsRevealed) {
  const ModelRenderer& floor = Named<ModelRenderer>("Room2/Floor");
  // Kept from before the purchase, since the comparison after it needs the closed room's material.
  const Material* lockedLook = floor.GetMaterial();
  const Vec3 door = Named("Room2/SideDoor/Doorway").GetTransform().Position();
  // Starts 4 units in front of the doorway and pushes towards it for two seconds, more than enough
  // to pass if it were open.
  StandAt(door - kRight * 4.0F);
  player.Stick({1, 0}, 2);
  EXPECT_LT(Vet().GetTransform().Position().x, door.x);

  Named<Zone>("Room2").OnPurchaseCompleted();
  // During the reveal both looks are active; the closed one goes away once it is over.
  EXPECT_TRUE(Named("Room2/Shut").ActiveSelf() && Named("Room2/Open").ActiveSelf());
  EXPECT_NE(floor.GetMaterial(), lockedLook);
  player.Wait(1.3);
  EXPECT_FALSE(Named("Room2/Shut").ActiveSelf());
  EXPECT_EQ(Named("Room2/SoapDispenser").GetTransform().LocalScale(), Vec3(1));
  EXPECT_TRUE(Named<PhysicsDoorBehaviour>("Room2/SideDoor").IsActive());
  // Carries on from where the first push ended, now through the open door.
  player.Stick({1, 0}, 1);
  EXPECT_GT(Vet().GetTransform().Position().x, door.x + 4);
}

TEST_F(Rooms, TheFirstCustomersOfANewRoomTakeTheirSeatsFromWithinIt) {
  const float wall = Named("Room2/SideDoor").GetTransform().Position().x;
  Zone& room = Named<Zone>("Room2");
  room.OnPurchaseCompleted();
  // Stops at the first seated customer, when others may still be on their way in and can be caught
  // outside the room.
  ASSERT_TRUE(player.WaitFor([&] { return room.TableCustomersAmount() > 0; }, 1));
  int hopping = 0;
  for (const auto* customer : LevelController::PoolHome().GetAllInChildren<CustomerBehaviour>()) {
    // Pooled characters that are not in use and customers of other rooms share this parent, so
    // both are skipped.
    if (!customer->Object().ActiveSelf() || &customer->GetZone() != &room) continue;
    EXPECT_GT(customer->Position().x, wall);
    ++hopping;
  }
  // Proves that the loop above found someone to check.
  EXPECT_GT(hopping, 0);
}

TEST_F(Rooms, OneThatIsGoneNoLongerListensForThePuzzlesMoney) {
  const auto& reward = shell::EnvironmentManager::Instance().OnMoneyRewardZone1();
  const int listeners = reward.Count();
  SceneObject& room = test::Build(R"({"Zone": {"nurseIdlePoint": "."}})");
  room.Require<Zone>().Initialise();
  EXPECT_EQ(reward.Count(), listeners + 1);
  // The subscription must end with the room by the next step, or later rewards would still call
  // into it.
  room.Destroy();
  player.Step();
  EXPECT_EQ(reward.Count(), listeners);
}

TEST_F(Rooms, NursesHaveTheSpeedThatWasBoughtWheneverTheyAreHired) {
  Zone& room = Named<Zone>("Room1");
  auto& upgrade =
      UpgradesController::GetUpgrade<NurseMovementSpeedUpgrade>(UpgradeType::NurseSpeed);
  room.UnlockNurse();
  upgrade.UpgradeStage();
  // One nurse was hired before the upgrade and five more are asked for, but a room stops at four.
  // All of them must have the upgraded speed, whichever side of the purchase they came from.
  for (int i = 0; i < 5; ++i) room.UnlockNurse();

  ASSERT_EQ(room.Nurses().size(), 4U);
  for (const NurseBehaviour* nurse : room.Nurses()) {
    EXPECT_EQ(nurse->Get<NavMeshAgent>()->Speed(), upgrade.Stage(1).nurseMovementSpeed);
  }
}

TEST_F(Rooms, UnloadingTakesEveryCharacterAndPadBack) {
  Named<Zone>("Room1").UnlockNurse();
  // Lets the clinic fill with visitors and customers, so that unloading has something to take
  // back.
  player.Wait(20);
  bool isDone = false;
  GameController::Instance()->Unload([&] { isDone = true; });
  player.Wait(20);

  EXPECT_TRUE(isDone);
  EXPECT_EQ(PlayerBehavior::GetBehavior(), nullptr);
  for (const SceneObject* pooled : LevelController::PoolHome().Children()) {
    EXPECT_FALSE(pooled->ActiveSelf()) << pooled->Path();
  }
}

TEST(ALevel, NumbersTheZonesBelowItInTheirOrder) {
  // The preset id of 7 is replaced by 0, and a zone one level deeper is still found and gets 1.
  auto& level = test::Build(R"({"Level": {"spawnPoint": "."}, "active": false, "children": [
    {"name": "West", "Zone": {"id": 7, "nurseIdlePoint": "."}},
    {"children": [{"name": "East", "Zone": {"nurseIdlePoint": "."}}]}]})")
                    .Require<Level>();
  level.PickZones();
  ASSERT_EQ(level.Zones().size(), 2U);
  EXPECT_EQ(level.Zones().front()->ID(), 0);
  EXPECT_EQ(level.Object().Find("East")->Require<Zone>().ID(), 1);
}

TEST(SwingDoor, StaysOpenUntilTheLastOccupantLeavesAndIgnoresStrangers) {
  const auto& door = test::Build(R"({
    "Collider": {"isTrigger": true, "size": 4},
    "DoorBehaviour": {"leftDoorTransform": "L", "rightDoorTransform": "R", "openTime": 0.2, "closeTime": 0.2},
    "children": [{"name": "L"}, {"name": "R"}]})")
                         .Require<DoorBehaviour>();
  // Opening and closing take 0.2 seconds each, so after 0.4 the door has come to rest before it is
  // asked.
  const auto settle = [&] {
    test::RunSeconds(0.4);
    return door.IsOpened();
  };

  // Stays in the doorway to the end, so the final closing also shows that a visitor does not hold
  // the door.
  test::Build(R"({"tag": "Visitor", "Collider": {"radius": 1}})");
  EXPECT_FALSE(settle());
  SceneObject& one = test::Build(R"({"tag": "Player", "Collider": {"radius": 1}})");
  SceneObject& two = test::Build(R"({"tag": "Player", "Collider": {"radius": 1}})");
  EXPECT_TRUE(settle());
  EXPECT_NEAR(door.Object().Child(0).GetTransform().LocalEuler().y, 98, 0.1);
  // Deactivating counts as leaving; the other player still keeps the door open.
  one.SetActive(false);
  EXPECT_TRUE(settle());
  two.SetActive(false);
  EXPECT_FALSE(settle());
}

}  // namespace
}  // namespace paws::clinic
