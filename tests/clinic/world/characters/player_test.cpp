#include "clinic/world/characters/quiet_clinic.h"
#include "clinic/world/effects/floating_text_controller.h"
#include "clinic/world/items/item.h"
#include "clinic/world/items/item_controller.h"
#include "platform/animation/animator.h"
#include "platform/navigation/nav_mesh_agent.h"

namespace paws::clinic {
namespace {

using ThePlayer = QuietClinic;

float HandsOf(const Character& character) {
  return character.GetAnimator().LayerWeight(character.GetAnimator().LayerIndex("Hands"));
}

TEST_F(ThePlayer, IgnoresALightTouchAndRunsAtTheBoughtSpeedWithTheCameraAhead) {
  const Vec3 start = Player().Position();
  _driver.Stick({0.3F, 0}, 0.5);
  EXPECT_EQ(Player().Position(), start);

  ASSERT_TRUE(_driver.TryPushStick({1, 0}));
  _driver.Wait(0.5);
  const float before = Player().Position().x;
  _driver.Wait(0.5);
  EXPECT_NEAR(Player().Position().x - before, Player().Agent().Speed() * 0.5, 0.1);

  _driver.ReleaseStick();
  const auto lead = [] { return Player().CameraTarget().Position().x - Player().Position().x; };
  _driver.Wait(0.5);
  EXPECT_GT(lead(), 1);
  _driver.Wait(6);
  EXPECT_LT(lead(), 0.05);
}

TEST_F(ThePlayer, IsWalkedRoundFurnitureByTheDriverWhichFailsWhereNoWayLeads) {
  const Vec3 table = Table().GetTransform().Position();
  _driver.Walk("Room1/Table1");
  EXPECT_LT(glm::distance(Player().Position(), table), 6);

  const Vec3 beyond =
      NavMeshController::NearestReachable(table, table * 2.0F - Player().Position());
  _driver.Walk(Vec2(beyond.x, beyond.z));
  EXPECT_LT(glm::distance(Player().Position(), beyond), 0.5F);

  EXPECT_THROW(_driver.Walk("Room3/Table1", 2), DriveError);
  EXPECT_THROW(_driver.Walk("Nowhere"), DriveError);
}

TEST_F(ThePlayer, ClosesTheGapWhenAnItemIsUsedFromTheMiddleOfTheStack) {
  Player().AddItem(ItemType::Soap);
  const Ref<SceneObject> middle = Player().AddItem(ItemType::Pill)->itemObject;
  const Ref<SceneObject> top = Player().AddItem(ItemType::Injection)->itemObject;
  Player().RemoveItem(ItemType::Pill);

  EXPECT_FALSE(middle->ActiveSelf() || Player().HasItem(ItemType::Pill));
  EXPECT_FLOAT_EQ(top->GetTransform().LocalPosition().y,
                  ItemController::GetItem(ItemType::Soap)->ModelHeight());
}

TEST_F(ThePlayer, KeepsTheArmsUpForWhatIsTakenWhileTheyAreComingDown) {
  Player().AddItem(ItemType::Soap);
  Player().RemoveItem(ItemType::Soap);
  _driver.Wait(0.1);
  Patient().PickAnimal(Player());
  _driver.Wait(1);
  EXPECT_EQ(HandsOf(Player()), 1);

  PlayerBehavior::DropItemsAndAnimals();
  _driver.Wait(1);
  EXPECT_EQ(HandsOf(Player()), 0);
}

TEST_F(ThePlayer, TakingAnItemInACornerPutsEveryAnimalDownOnReachableFloor) {
  Player().LevelStart(Room().GetTransform().Position() + Vec3(-60, 0, -60));
  Player().AddItem(ItemType::Pill);
  std::vector<AnimalBehaviour*> animals;
  for (int i = 0; i < 8; ++i) {
    animals.push_back(&Patient());
    animals.back()->PickAnimal(Player());
    _driver.Wait(0.2);  // the last ones are still flying in when they are dropped
  }
  EXPECT_EQ(Player().CarryingItemsAmount(), 0);

  Player().AddItem(ItemType::Soap);
  _driver.Wait(1);
  EXPECT_FALSE(Player().IsAnimalCarrying());
  EXPECT_EQ(Room().WaitingAnimalsAmount(), 8);
  for (const AnimalBehaviour* animal : animals) {
    EXPECT_TRUE(IsOnReachableFloor(*animal));
    EXPECT_LE(glm::distance(animal->Position(), Player().Position()), 5.5F);
    EXPECT_NEAR((animal->GetTransform().Rotation() * kUp).y, 1, 1e-4);
  }
}

TEST_F(ThePlayer, ShowsMaxAtMostOnceASecond) {
  PlayerBehavior::SpawnMaxText();
  _driver.Wait(0.2);
  PlayerBehavior::SpawnMaxText();
  EXPECT_EQ(CountActive<FloatingTextBaseBehaviour>(), 1);
}

}  // namespace
}  // namespace paws::clinic
