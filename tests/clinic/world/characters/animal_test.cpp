#include "clinic/world/characters/quiet_clinic.h"
#include "clinic/world/items/item.h"
#include "clinic/world/items/item_indicator_behaviour.h"
#include "clinic/world/sicknesses/sickness_behaviour.h"
#include "platform/animation/animator.h"
#include "platform/storage/prefs.h"

namespace paws::clinic {
namespace {

using AnAnimal = QuietClinic;

TEST_F(AnAnimal, IsPickedUpOnlyByAPlayerWithRoomWhoStaysUntilTheRingHasFilled) {
  AnimalBehaviour& animal = WaitingPatient();
  const Vec3 away = Player().Position();
  const auto visit = [&](double seconds) {
    Player().LevelStart(animal.Position());
    _driver.Wait(seconds);
    Player().LevelStart(away);
    _driver.Wait(1);
  };
  const double ring = LevelController::AnimalPickUpDuration();
  visit(ring / 2);
  EXPECT_FALSE(animal.IsPicked());

  while (Player().IsAnimalPickupAllowed()) Patient().PickAnimal(Player());
  visit(ring * 2);
  EXPECT_FALSE(animal.IsPicked());

  PlayerBehavior::DropItemsAndAnimals();
  visit(ring + 0.2);
  EXPECT_TRUE(animal.IsPicked());
}

TEST_F(AnAnimal, IsNotSnatchedFromATableByARingThatBeganBeforeItGotThere) {
  AnimalBehaviour& animal = WaitingPatient();
  Player().LevelStart(animal.Position());
  _driver.Wait(0.1);
  PutOnTable(animal);
  _driver.Wait(3);
  EXPECT_TRUE(animal.AwaitsTreatment());
}

TEST_F(AnAnimal, IsCuredByItsOwnItemPaysJumpsDownAndIsTakenHome) {
  struct Case {
    AnimalType kind;
    SicknessType sickness;
    ItemType wrong;
    ItemType right;
  };
  const Vec3 away = Player().Position();
  for (const Case& each :
       {Case{AnimalType::Dog, SicknessType::Dirt, ItemType::Pill, ItemType::Soap},
        Case{AnimalType::Cat_02, SicknessType::Infection, ItemType::Soap, ItemType::Injection},
        Case{AnimalType::Cat_03, SicknessType::Temperature, ItemType::Mixtrue, ItemType::Pill},
        Case{AnimalType::Cat_05, SicknessType::Stomach, ItemType::Injection, ItemType::Mixtrue}}) {
    AnimalBehaviour& animal = PutOnTable(Patient(each.kind, each.sickness));
    const int takings = Takings();
    for (const ItemType item : {each.wrong, each.right}) {
      Player().AddItem(item);
      _driver.Wait(1);
      Player().LevelStart(Table().GetTransform().Position());
      _driver.Wait(0.1);
      Player().LevelStart(away);
      EXPECT_EQ(animal.IsCured(), item == each.right);
      EXPECT_EQ(Player().HasItem(item), item != each.right);
    }
    EXPECT_EQ(Takings() - takings, animal.GetAnimal().rewardAmount);
    EXPECT_EQ(CountActive<SicknessBehaviour>() + CountActive<ItemIndicatorBehaviour>(), 0);

    ASSERT_TRUE(_driver.WaitFor([&] { return animal.State() == AnimalState::Leaving; }, 2));
    EXPECT_TRUE(IsOnReachableFloor(animal));
    EXPECT_TRUE(_driver.WaitFor([] { return CountActive<AnimalBehaviour>() == 0; }));
  }
  EXPECT_EQ(Prefs::GetInt("DogCounter"), 1);
}

TEST_F(AnAnimal, WandersOnlyOnceThawedAndAfterThePlayerHasLeftIt) {
  AnimalBehaviour& animal = WaitingPatient();
  const Vec3 away = Player().Position();
  const auto strollsAfterAVisit = [&] {
    const Vec3 before = animal.Position();
    Player().LevelStart(before);
    _driver.Wait(0.1);
    Player().LevelStart(away);
    return _driver.WaitFor([&] { return glm::distance(animal.Position(), before) > 1; }, 20);
  };
  EXPECT_FALSE(strollsAfterAVisit());

  do {
    animal.DisableSickness();
    animal.SetSickness(LevelController::GetSickness(SicknessType::Temperature));
  } while (animal.Object().GetInChildren<IceSicknessBehaviour>() == nullptr);
  EXPECT_FALSE(animal.GetAnimator().Enabled());
  EXPECT_GT(animal.GetCarryingHeight(), animal.GetAnimal().carryingHeight);
  EXPECT_FALSE(strollsAfterAVisit());

  animal.DisableSickness();
  EXPECT_TRUE(animal.GetAnimator().Enabled());
  EXPECT_TRUE(strollsAfterAVisit());
}

}  // namespace
}  // namespace paws::clinic
