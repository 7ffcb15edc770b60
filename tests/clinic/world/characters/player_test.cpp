/*
 * Exercises the player character: movement by stick, the camera's lead, the stack of items, the
 * arms, the dropping of animals and the limit on the floating text. Some tests steer through the
 * simulated stick or the driver's Walk, others call the character directly. Waits in between let
 * movement and animation catch up before anything is measured.
 */
#include "clinic/world/characters/quiet_clinic.h"
#include "clinic/world/effects/floating_text_controller.h"
#include "clinic/world/items/item.h"
#include "clinic/world/items/item_controller.h"
#include "platform/animation/animator.h"
#include "platform/navigation/nav_mesh_agent.h"

namespace paws::clinic {
namespace {

using ThePlayer = QuietClinic;

// Weight of the animator layer for the arms, read by the tests as 1 when they are up and 0 when
// they are down.
float HandsOf(const Character& character) {
  return character.GetAnimator().LayerWeight(character.GetAnimator().LayerIndex("Hands"));
}

TEST_F(ThePlayer, IgnoresALightTouchAndRunsAtTheBoughtSpeedWithTheCameraAhead) {
  const Vec3 start = Vet().Position();
  player.Stick({0.3F, 0}, 0.5);
  EXPECT_EQ(Vet().Position(), start);

  ASSERT_TRUE(player.TryPushStick({1, 0}));
  player.Wait(0.5);
  // Measuring starts after half a second of running, so that getting under way does not lower the
  // measured speed.
  const float before = Vet().Position().x;
  player.Wait(0.5);
  EXPECT_NEAR(Vet().Position().x - before, Vet().Agent().Speed() * 0.5, 0.1);

  player.ReleaseStick();
  // How far the camera's target is ahead of the player along x. It is still more than 1 half a
  // second after the release, and has to fade in the six seconds after that.
  const auto lead = [] { return Vet().CameraTarget().Position().x - Vet().Position().x; };
  player.Wait(0.5);
  EXPECT_GT(lead(), 1);
  player.Wait(6);
  EXPECT_LT(lead(), 0.05);
}

TEST_F(ThePlayer, IsWalkedRoundFurnitureByTheDriverWhichFailsWhereNoWayLeads) {
  const Vec3 table = Table().GetTransform().Position();
  player.Walk("Room1/Table1");
  EXPECT_LT(glm::distance(Vet().Position(), table), 6);

  // Mirrors the player's position through the table, so the table stands in the straight line
  // between them. With the table at x = 5 and the player at x = 2, the point is at 2 * 5 - 2 = 8.
  const Vec3 beyond = NavMeshController::NearestReachable(table, table * 2.0F - Vet().Position());
  player.Walk(Vec2(beyond.x, beyond.z));
  EXPECT_LT(glm::distance(Vet().Position(), beyond), 0.5F);

  EXPECT_THROW(player.Walk("Room3/Table1", 2), DriveError);
  EXPECT_THROW(player.Walk("Nowhere"), DriveError);
}

TEST_F(ThePlayer, ClosesTheGapWhenAnItemIsUsedFromTheMiddleOfTheStack) {
  Vet().AddItem(ItemType::Soap);
  const Ref<SceneObject> middle = Vet().AddItem(ItemType::Pill)->itemObject;
  const Ref<SceneObject> top = Vet().AddItem(ItemType::Injection)->itemObject;
  // The stack is Soap, Pill, Injection from the bottom up. With the Pill gone, the Injection must
  // sink to the height of one Soap.
  Vet().RemoveItem(ItemType::Pill);

  EXPECT_FALSE(middle->ActiveSelf() || Vet().HasItem(ItemType::Pill));
  EXPECT_FLOAT_EQ(top->GetTransform().LocalPosition().y,
                  ItemController::GetItem(ItemType::Soap)->ModelHeight());
}

TEST_F(ThePlayer, KeepsTheArmsUpForWhatIsTakenWhileTheyAreComingDown) {
  Vet().AddItem(ItemType::Soap);
  Vet().RemoveItem(ItemType::Soap);
  // The arms are still coming down at this point. The animal must turn them round, and the earlier
  // lowering must not finish later.
  player.Wait(0.1);
  Patient().PickAnimal(Vet());
  player.Wait(1);
  EXPECT_EQ(HandsOf(Vet()), 1);

  PlayerBehavior::DropItemsAndAnimals();
  player.Wait(1);
  EXPECT_EQ(HandsOf(Vet()), 0);
}

TEST_F(ThePlayer, TakingAnItemInACornerPutsEveryAnimalDownOnReachableFloor) {
  Vet().LevelStart(Room().GetTransform().Position() + Vec3(-60, 0, -60));
  Vet().AddItem(ItemType::Pill);
  std::vector<AnimalBehaviour*> animals;
  for (int i = 0; i < 8; ++i) {
    animals.push_back(&Patient());
    animals.back()->PickAnimal(Vet());
    player.Wait(0.2);  // the last ones are still flying in when they are dropped
  }
  EXPECT_EQ(Vet().CarryingItemsAmount(), 0);

  // Items and animals are not carried together: the first animal made the Pill go, and now the
  // Soap makes the eight animals go.
  Vet().AddItem(ItemType::Soap);
  player.Wait(1);
  EXPECT_FALSE(Vet().IsAnimalCarrying());
  EXPECT_EQ(Room().WaitingAnimalsAmount(), 8);
  for (const AnimalBehaviour* animal : animals) {
    EXPECT_TRUE(IsOnReachableFloor(*animal));
    EXPECT_LE(glm::distance(animal->Position(), Vet().Position()), 5.5F);
    // The y of the turned up axis is near 1 only when the animal stands upright, not tilted as it
    // may be in flight.
    EXPECT_NEAR((animal->GetTransform().Rotation() * kUp).y, 1, 1e-4);
  }
}

TEST_F(ThePlayer, ShowsMaxAtMostOnceASecond) {
  PlayerBehavior::SpawnMaxText();
  player.Wait(0.2);
  PlayerBehavior::SpawnMaxText();
  EXPECT_EQ(CountActive<FloatingTextBaseBehaviour>(), 1);
}

}  // namespace
}  // namespace paws::clinic
