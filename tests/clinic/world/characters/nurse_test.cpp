/*
 * Watches nurses work on their own: they fetch patients, lay them on tables, cure them from the
 * medicine stock and go back to waiting. The fixture unlocks one nurse and moves the player off to
 * a corner, out of her way. The tests then bring patients, sometimes let the player get there
 * first, and read the nurses' states and what they hold.
 */
#include <set>

#include "clinic/world/characters/quiet_clinic.h"
#include "clinic/world/items/item.h"
#include "clinic/world/items/item_controller.h"
#include "clinic/world/nurses/nurse_behaviour.h"
#include "platform/navigation/nav_mesh_agent.h"
#include "platform/storage/prefs.h"

namespace paws::clinic {
namespace {

class ANurse : public QuietClinic {
 protected:
  ANurse() {
    Room().UnlockNurse();
    Vet().LevelStart(Room().GetTransform().Position() + Vec3(-60, 0, -60));
  }
  static NurseBehaviour& Nurse() { return *Room().Nurses().front(); }
};

TEST_F(ANurse, CarriesAPatientToATableAndCuresItFromTheStock) {
  EXPECT_EQ(Nurse().Agent().Speed(), LevelController::NurseMovementSpeed());
  const AnimalBehaviour& animal = Patient();
  ASSERT_TRUE(player.WaitFor([&] { return animal.IsCured(); }));
  // One cure costs one Soap from the stock, and nothing may be left over in the nurse's hands.
  EXPECT_EQ(Prefs::GetInt("Soap"), Item::kDefaultStock - 1);
  EXPECT_EQ(Nurse().CarryingItemsAmount(), 0);
  EXPECT_TRUE(player.WaitFor([] { return Nurse().State() == NurseState::Waiting; }));
}

TEST_F(ANurse, FetchesTheWaitingPatientsInTheOrderTheyCame) {
  // Together with the nurse from the constructor this makes two, one fewer than the patients, so
  // the third has to wait.
  Room().UnlockNurse();
  AnimalBehaviour& first = Patient();
  AnimalBehaviour& second = Patient(AnimalType::Cat_02);
  AnimalBehaviour& third = Patient();
  ASSERT_TRUE(player.WaitFor([&] { return first.IsBusy() && second.IsBusy(); }));
  EXPECT_FALSE(third.IsBusy());
  // Whoever was on her way to the first goes for the next one that nobody is fetching.
  first.PickAnimal(Vet());
  player.Step();
  EXPECT_TRUE(third.IsBusy());
  // An empty-armed nurse adds a null to the set, so the wait below ends once both carry something.
  // A set also leaves open which nurse holds which animal.
  const auto held = [] {
    std::set<const AnimalBehaviour*> animals;
    for (const NurseBehaviour* nurse : Room().Nurses()) animals.insert(nurse->HeldAnimal());
    return animals;
  };
  ASSERT_TRUE(player.WaitFor([&] { return !held().contains(nullptr); }));
  EXPECT_EQ(held(), (std::set<const AnimalBehaviour*>{&second, &third}));
}

TEST_F(ANurse, GivesUpAPatientThatThePlayerReachesFirst) {
  AnimalBehaviour& animal = WaitingPatient();
  ASSERT_TRUE(player.WaitFor([] { return Nurse().State() == NurseState::PickingAnimal; }));
  // The animal reaches the table while she is still on her way, so she must turn from fetching it
  // to fetching its Soap.
  PutOnTable(animal);
  ASSERT_TRUE(player.WaitFor([] { return Nurse().HasItem(ItemType::Soap); }));
  EXPECT_FALSE(Nurse().IsAnimalCarrying());

  Vet().AddItem(ItemType::Soap);
  // The cure makes the Soap she carries useless: she has to be rid of it and on her way back
  // almost at once.
  animal.CureAnimal(Vet());
  player.Wait(0.1);
  EXPECT_EQ(Nurse().State(), NurseState::ReturnToWaiting);
  EXPECT_EQ(Nurse().CarryingItemsAmount(), 0);
  EXPECT_EQ(Takings(), animal.GetAnimal().rewardAmount);
}

TEST_F(ANurse, CarriesAtMostFiveWhileEveryTableIsFullAndCuresAgainOnceThereIsMedicine) {
  Room().Object().Find("Table2")->Require<TableBehaviour>().OnPurchaseCompleted();
  // Without Soap no patient is cured and no place comes free. Of the 16 patients, 8 fill the two
  // tables, 5 stay in her arms and 3 are left over.
  ItemController::GetItem(ItemType::Soap)->SetNoOfItems(0);
  for (int i = 0; i < 16; ++i) Patient();
  player.Wait(600);
  EXPECT_EQ(Room().TableAnimalsAmount(), 8);
  EXPECT_EQ(Nurse().CarryingAnimalsAmount(), 5);

  RestockMedicine();
  EXPECT_TRUE(player.WaitFor([] { return CountActive<AnimalBehaviour>() == 0; }, 900));
}

}  // namespace
}  // namespace paws::clinic
