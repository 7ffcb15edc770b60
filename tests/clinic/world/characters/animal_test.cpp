/*
 * Follows a patient through pick-up, treatment, payment, departure and wandering. The tests set
 * the player down somewhere with LevelStart and then let simulated time pass, so that rings and
 * tables can react to where the player stands. Patients come from the fixture's helpers, either
 * waiting on the floor or already on a table.
 */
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
  const Vec3 away = Vet().Position();
  const auto visit = [&](double seconds) {
    Vet().LevelStart(animal.Position());
    player.Wait(seconds);
    Vet().LevelStart(away);
    player.Wait(1);
  };
  const double ring = LevelController::AnimalPickUpDuration();
  visit(ring / 2);
  EXPECT_FALSE(animal.IsPicked());

  while (Vet().IsAnimalPickupAllowed()) Patient().PickAnimal(Vet());
  // The arms are full by now, so even twice the ring's time must not take the animal.
  visit(ring * 2);
  EXPECT_FALSE(animal.IsPicked());

  PlayerBehavior::DropItemsAndAnimals();
  visit(ring + 0.2);
  EXPECT_TRUE(animal.IsPicked());
}

TEST_F(AnAnimal, IsNotSnatchedFromATableByARingThatBeganBeforeItGotThere) {
  AnimalBehaviour& animal = WaitingPatient();
  Vet().LevelStart(animal.Position());
  player.Wait(0.1);
  PutOnTable(animal);
  // The ring had begun before the animal went to the table by another way. The long wait gives a
  // leftover ring the chance to fire.
  player.Wait(3);
  EXPECT_TRUE(animal.AwaitsTreatment());
}

TEST_F(AnAnimal, IsCuredByItsOwnItemPaysJumpsDownAndIsTakenHome) {
  struct Case {
    AnimalType kind;
    SicknessType sickness;
    ItemType wrong;
    ItemType right;
  };
  const Vec3 away = Vet().Position();
  for (const Case& each :
       {Case{AnimalType::Dog, SicknessType::Dirt, ItemType::Pill, ItemType::Soap},
        Case{AnimalType::Cat_02, SicknessType::Infection, ItemType::Soap, ItemType::Injection},
        Case{AnimalType::Cat_03, SicknessType::Temperature, ItemType::Mixtrue, ItemType::Pill},
        Case{AnimalType::Cat_05, SicknessType::Stomach, ItemType::Injection, ItemType::Mixtrue}}) {
    AnimalBehaviour& animal = PutOnTable(Patient(each.kind, each.sickness));
    const int takings = Takings();
    // The wrong item goes first: it must stay in the player's hands and leave the animal sick. The
    // right one is then used up by the cure.
    for (const ItemType item : {each.wrong, each.right}) {
      Vet().AddItem(item);
      player.Wait(1);
      Vet().LevelStart(Table().GetTransform().Position());
      player.Wait(0.1);
      Vet().LevelStart(away);
      EXPECT_EQ(animal.IsCured(), item == each.right);
      EXPECT_EQ(Vet().HasItem(item), item != each.right);
    }
    EXPECT_EQ(Takings() - takings, animal.GetAnimal().rewardAmount);
    EXPECT_EQ(CountActive<SicknessBehaviour>() + CountActive<ItemIndicatorBehaviour>(), 0);

    ASSERT_TRUE(player.WaitFor([&] { return animal.State() == AnimalState::Leaving; }, 2));
    EXPECT_TRUE(IsOnReachableFloor(animal));
    EXPECT_TRUE(player.WaitFor([] { return CountActive<AnimalBehaviour>() == 0; }));
  }
  // Just one of the four cases is a dog, so the counter stands at 1 after the whole loop.
  EXPECT_EQ(Prefs::GetInt("DogCounter"), 1);
}

TEST_F(AnAnimal, WandersOnlyOnceThawedAndAfterThePlayerHasLeftIt) {
  AnimalBehaviour& animal = WaitingPatient();
  const Vec3 away = Vet().Position();
  // Touches the animal briefly, steps away and tells whether it moves more than one unit from its
  // old place within 20 seconds.
  const auto strollsAfterAVisit = [&] {
    const Vec3 before = animal.Position();
    Vet().LevelStart(before);
    player.Wait(0.1);
    Vet().LevelStart(away);
    return player.WaitFor([&] { return glm::distance(animal.Position(), before) > 1; }, 20);
  };
  EXPECT_FALSE(strollsAfterAVisit());

  // A Temperature sickness does not always come with ice, so it is drawn again until the ice
  // behaviour is found on the animal. The previous sickness is disabled before each draw.
  do {
    animal.DisableSickness();
    animal.SetSickness(LevelController::GetSickness(SicknessType::Temperature));
  } while (animal.Object().GetInChildren<IceSicknessBehaviour>() == nullptr);
  // Ice stops the animator and makes the animal taller to carry than its own data says. Disabling
  // the sickness must turn the animator on again.
  EXPECT_FALSE(animal.GetAnimator().Enabled());
  EXPECT_GT(animal.GetCarryingHeight(), animal.GetAnimal().carryingHeight);
  EXPECT_FALSE(strollsAfterAVisit());

  animal.DisableSickness();
  EXPECT_TRUE(animal.GetAnimator().Enabled());
  EXPECT_TRUE(strollsAfterAVisit());
}

}  // namespace
}  // namespace paws::clinic
