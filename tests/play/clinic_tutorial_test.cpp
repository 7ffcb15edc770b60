/*
 * Follows the clinic's tutorial as a newcomer would and checks that it can be finished from
 * several beginnings, after quits, kills and missteps, with the money coming out right.
 * TutorialFollower plays until a condition holds or the tutorial ends, and small helpers then read
 * the stage, the pads on sale and the arrows from the live scene, so GoToClinic has to come first.
 * Where a restart matters, an Installation carries the save between runs; the other tests play on
 * one Driver throughout.
 */
#include <algorithm>
#include <vector>

#include <fmt/core.h>

#include "clinic/progression/tutorial/tutorial_controller.h"
#include "clinic/world/animals/animal_behaviour.h"
#include "clinic/world/effects/navigation_controller.h"
#include "clinic/world/items/dispenser_building.h"
#include "clinic/world/items/item.h"
#include "clinic/world/items/item_controller.h"
#include "clinic/world/money/money_stack_behaviour.h"
#include "clinic/world/purchase/purchase_area_behaviour.h"
#include "clinic/world/running_clinic.h"
#include "clinic/world/sicknesses/sickness.h"
#include "clinic/world/tables/table_behaviour.h"
#include "clinic/world/zones/zone.h"
#include "platform/core/time.h"
#include "platform/storage/prefs.h"
#include "shell/puzzle_progress.h"
#include "support/order_solver.h"
#include "support/testing.h"
#include "support/tutorial_follower.h"

namespace paws::clinic {
namespace {

using test::GoToClinic;
using test::TutorialFollower;
using Invitation = TutorialFollower::Invitation;

TutorialStage Stage() { return TutorialController::CurrentTutorialStage(); }
int Takings() { return Named<MoneyStackBehaviour>("Room1/MoneyStack").CollectedMoney(); }
// False for a blocked pad and also for a missing one, so a table that has been bought is not on
// sale either.
bool IsOnSale(const std::string& name) {
  const PurchaseAreaBehaviour* pad = Named<Purchasable>(name).Pad();
  return pad != nullptr && !pad->IsBlocked();
}

// Stops at exactly this stage, so it must still lie ahead or be the current one. The follower has
// the default answer to an invitation, whereas Stranger takes its answer from the test's
// parameter.
void FollowTo(Driver& player, TutorialStage stage) {
  TutorialFollower(player).FollowUntil([stage] { return Stage() == stage; });
}

void ExpectAWorkingClinic(Driver& player) {
  EXPECT_EQ(Prefs::GetInt(TutorialController::kClearedKey), 1);
  for (const char* name : {"Room1/Table3", "Room1/Table4", "Room1/Row2"}) {
    EXPECT_TRUE(IsOnSale(name)) << name;
  }
  EXPECT_FALSE(IsOnSale("Room2"));
  const Zone& room = Named<Zone>("Room1");
  for (const DispenserBuilding* dispenser : room.Dispensers()) EXPECT_TRUE(dispenser->IsUnlocked());
  // One may be left over from the lessons.
  const int enough = Named<TableBehaviour>("Room1/Table2").IsOpened() ? 2 : 1;
  // With the second table open two patients must wait, so that a single one left from the lessons
  // cannot meet the condition.
  EXPECT_TRUE(player.WaitFor([&] { return room.WaitingAnimalsAmount() >= enough; }, 120));
  EXPECT_TRUE(player.WaitFor([&] { return room.TableCustomersAmount() >= 2; }));
  EXPECT_EQ(Scenes::FindComponent<TutorialArrowBehaviour>(), nullptr);
  EXPECT_TRUE(NavigationController::ActiveArrows().empty());
}

/// The first patient comes as the lesson starts, and the pointer hangs over it.
void ExpectADirtyDogPointedAt(Driver& player) {
  const auto pointer = [] { return Scenes::FindComponent<TutorialArrowBehaviour>(); };
  ASSERT_TRUE(player.WaitFor([&] { return pointer() != nullptr; }, 10));
  const Vec3 pointed = pointer()->GetTransform().Position();
  // Height is left out because the pointer hangs above the patient: from a pointer at 2, 3, 5 to a
  // dog at 2, 0, 5.3 the distance is 0.3, within the limit of 0.5.
  const auto distance = [pointed](const AnimalBehaviour* animal) {
    const Vec3 place = animal->GetTransform().Position();
    return glm::distance(Vec2(pointed.x, pointed.z), Vec2(place.x, place.z));
  };
  std::vector<const AnimalBehaviour*> animals;
  for (const SceneObject* root : Scenes::Roots()) {
    for (const AnimalBehaviour* animal : root->GetAllInChildren<AnimalBehaviour>()) {
      if (animal->Object().ActiveInHierarchy()) animals.push_back(animal);
    }
  }
  // Taking the minimum of an empty range is undefined, so the check has to end here if there are
  // no animals.
  ASSERT_FALSE(animals.empty());
  // Nothing has been played since the pointer's position was read, so both places belong to the
  // same moment.
  const AnimalBehaviour& patient = *std::ranges::min(animals, {}, distance);
  EXPECT_LT(distance(&patient), 0.5F);
  EXPECT_EQ(patient.Type(), AnimalType::Dog);
  ASSERT_NE(patient.ActiveSickness(), nullptr);
  EXPECT_EQ(patient.ActiveSickness()->Type(), SicknessType::Dirt);
}

struct Way {
  const char* name;
  /// Played from the menu, before the clinic is touched.
  int puzzleLevels = 0;
  Invitation invitation = Invitation::Decline;
  TutorialStage firstStage = TutorialStage::PickFirstAnimal;
};

class ClinicTutorial : public testing::TestWithParam<Way> {
 protected:
  ClinicTutorial() { Log::SetPrintedLevel(LogLevel::Warning); }

  // Ends in the clinic whatever the count: two levels give level, clinic, level, clinic, and none
  // gives the clinic at once.
  static void Begin(Driver& player) {
    for (int level = 0; level < GetParam().puzzleLevels; ++level) {
      if (level > 0) GoToClinic(player);  // "Tap to play" covers the Puzzle button.
      test::OrderSolver(player).PlayLevel();
    }
    GoToClinic(player);
  }
  static TutorialFollower Stranger(Driver& player) {
    return TutorialFollower(player, GetParam().invitation);
  }
};

TEST_P(ClinicTutorial, IsFinishedByFollowingTheArrows) {
  test::Installation game;
  game.Run([](Driver& player) {
    Begin(player);
    EXPECT_EQ(Stage(), GetParam().firstStage);
    for (const char* name : {"Room1/Table2", "Room1/Table3", "Room1/Row2", "Room2"}) {
      EXPECT_FALSE(IsOnSale(name)) << name;
    }
    if (GetParam().firstStage == TutorialStage::PickFirstAnimal) ExpectADirtyDogPointedAt(player);
    const double start = Time::Now();
    Stranger(player).FollowToTheEnd();
    fmt::print("the clinic's tutorial took {:.0f} s\n", Time::Now() - start);
    EXPECT_TRUE(Named<TableBehaviour>("Room1/Table2").IsOpened());
    ExpectAWorkingClinic(player);
  });
  game.Run([](Driver& player) {
    GoToClinic(player);
    EXPECT_EQ(Stage(), TutorialStage::Done);
    ExpectAWorkingClinic(player);
  });
}

TEST_P(ClinicTutorial, IsFinishedAfterAQuitOrAKillAtEachStage) {
  for (const TutorialStage stage :
       {TutorialStage::PickFirstAnimal, TutorialStage::PickSecondAnimal, TutorialStage::PickMoney,
        TutorialStage::UnlockFirstTable, TutorialStage::Done}) {
    // Stages before the way's first one are already over on arrival. The comparison relies on the
    // enum's values rising in the order of the lessons.
    if (stage < GetParam().firstStage) continue;
    if (test::kIsSanitized && stage != TutorialStage::UnlockFirstTable) continue;
    for (const auto run : {&test::Installation::Run, &test::Installation::RunAndKill}) {
      SCOPED_TRACE(EnumName(stage));
      test::Installation game;
      (game.*run)([stage](Driver& player) {
        Begin(player);
        // At least this stage, not exactly it, so that a stage passed between two looks still ends
        // the run.
        Stranger(player).FollowUntil(
            [stage] { return Stage() >= stage || TutorialController::IsCleared(); });
      });
      // Begin is not called again, as its puzzle levels belong to the run before.
      game.Run([](Driver& player) {
        GoToClinic(player);
        Stranger(player).FollowToTheEnd();
        ExpectAWorkingClinic(player);
      });
    }
  }
}

// Two tests and four ways make eight cases. The names become part of the test names, so they must
// be unique and hold nothing but letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    , ClinicTutorial,
    testing::Values(Way{"CuringFirst"}, Way{"LuredToThePuzzle", 0, Invitation::Accept},
                    Way{"OnePuzzleLevelFirst", 1, Invitation::Decline, TutorialStage::PickMoney},
                    Way{"TwoPuzzleLevelsFirst", 2, Invitation::Decline, TutorialStage::PickMoney}),
    [](const auto& way) { return way.param.name; });

class StrayingPupil : public testing::Test {
 protected:
  StrayingPupil() { GoToClinic(player); }

  // Declared before the player, which is built from its options and is destroyed first.
  test::Installation game;
  Driver player{game.options};
};

TEST_F(StrayingPupil, IsLedBackAfterDroppingThePatientAndTakingTheWrongMedicine) {
  TutorialFollower stranger(player);
  // Both must hold at the same moment, so a patient picked up within the first 12 seconds does not
  // end this step by itself.
  stranger.FollowUntil([] { return Vet().IsAnimalCarrying() && Time::Now() > 12; });
  player.Walk("Room1/PillDispenser/Front");
  ASSERT_TRUE(player.WaitFor([] { return Vet().HasItem(ItemType::Pill); }));
  stranger.FollowUntil([] { return Named<Zone>("Room1").TableAnimalsAmount() == 1; });
  player.Walk("Room1/PillDispenser/Front");
  player.Until("BinHint");
  stranger.FollowToTheEnd();
}

/// Guidance arrows that lead to the patients' table.
int ArrowsToTheTable() {
  const Vec3 table = Named("Room1/Table1").GetTransform().Position();
  return static_cast<int>(
      std::ranges::count_if(NavigationController::ActiveArrows(), [table](const auto& arrow) {
        return glm::distance(arrow->TargetPosition(), table) < 0.01F;
      }));
}
bool IsPointerShown() { return Scenes::FindComponent<TutorialArrowBehaviour>() != nullptr; }

TEST_F(StrayingPupil, IsSentOnToThePatientOnlyByTheLessonsOwnMedicine) {
  TutorialFollower stranger(player);
  stranger.FollowUntil([] { return Named<Zone>("Room1").TableAnimalsAmount() == 1; });
  // Reported to the tutorial directly, without the player fetching one. The lesson wants soap, so
  // the pointer must stay and no arrow may lead to the table yet.
  TutorialController::OnItemPicked(ItemController::RequireItem(ItemType::Injection));
  player.Wait(0.5);
  EXPECT_TRUE(IsPointerShown());
  EXPECT_EQ(ArrowsToTheTable(), 0);

  stranger.FollowUntil([] { return Vet().HasItem(ItemType::Soap); });
  player.Wait(0.5);
  EXPECT_FALSE(IsPointerShown());
  EXPECT_EQ(ArrowsToTheTable(), 1);
  EXPECT_TRUE(IsShown("TreatHint"));
  stranger.FollowToTheEnd();
}

TEST_F(StrayingPupil, IsNotSentToTheTableTwiceWhenSomeoneElsePickedAPatientFirst) {
  TutorialFollower stranger(player);
  FollowTo(player, TutorialStage::PickSecondAnimal);
  Vet().LevelStart(Named("SpawnPoint").GetTransform().Position());
  player.Wait(0.5);
  // As the dog's owner does when it fetches it.
  TutorialController::OnAnimalPicked(*Scenes::FindComponent<AnimalBehaviour>());
  player.Step();
  // The pick reported above lays one arrow. The vet's own pick below must not add a second, so the
  // count stays at 1.
  EXPECT_EQ(ArrowsToTheTable(), 1);
  stranger.FollowUntil([] { return Vet().IsAnimalCarrying(); });
  EXPECT_EQ(ArrowsToTheTable(), 1);
  stranger.FollowToTheEnd();
}

TEST_F(StrayingPupil, ComesByTheTablesPriceAfterSpendingIt) {
  FollowTo(player, TutorialStage::UnlockFirstTable);
  player.Walk("SpawnPoint");
  player.Wait(60);  // for the one customer to pay
  player.Walk("Room1/MoneyStack");
  player.Walk("SpawnPoint");
  // The table costs 40, so 25 leaves the player 15 short. The stack has to offer exactly that, and
  // the purchase then leaves 25 + 15 - 40 = 0.
  SetMoney(25);
  player.Wait(0.1);
  EXPECT_EQ(Takings(), 15);
  TutorialFollower(player).FollowToTheEnd();
  EXPECT_EQ(Money(), 0);
}

TEST_F(StrayingPupil, WithNothingToCollectIsSentOnToTheTable) {
  // More than the table's price of 40, so there is no shortfall to make up: the stack stays empty
  // and the stage of collecting is passed over.
  SetMoney(55);
  TutorialController::EnableTutorial(TutorialStage::PickMoney);
  player.Wait(0.1);
  EXPECT_EQ(Stage(), TutorialStage::UnlockFirstTable);
  EXPECT_EQ(Takings(), 0);
  EXPECT_EQ(Money(), 55);
}

TEST(ClinicBalance, TheTutorialsTwoCuresPayExactlyForTheSecondTable) {
  test::Installation game;
  Driver player(game.options);
  GoToClinic(player);
  FollowTo(player, TutorialStage::UnlockFirstTable);
  // Other tests here count on this sum, such as the 25 and 15 above and the 40 below, so a new fee
  // or price changes their numbers too.
  EXPECT_EQ(Money(), 40);
  EXPECT_EQ(Named<TableBehaviour>("Room1/Table2").PriceAmount(), Money());
}

// After the puzzle's first level, each start sets the lesson of collecting up again, and seats one
// customer for a moment.
TEST(ClinicBalance, RestartsBeforeTheSecondTableNeitherPayAgainNorTakeTheMoney) {
  // Money and takings add up to 40 in both cases: before collecting it all lies on the stack, and
  // afterwards it is all in the purse.
  const struct {
    TutorialStage quitAt;
    int money;
    int takings;
  } cases[] = {{TutorialStage::PickMoney, 0, 40}, {TutorialStage::UnlockFirstTable, 40, 0}};
  for (const auto& [quitAt, money, takings] : cases) {
    SCOPED_TRACE(EnumName(quitAt));
    test::Installation game;
    game.Run([quitAt](Driver& player) {
      test::OrderSolver(player).PlayLevel();
      GoToClinic(player);
      FollowTo(player, quitAt);
    });
    // The second restart begins from a save that a restarted run wrote. A lesson that paid again
    // at each start would take the stack from 40 to 80 and then to 120.
    for (int restart = 1; restart <= 2; ++restart) {
      SCOPED_TRACE(restart);
      game.Run([&](Driver& player) {
        GoToClinic(player);
        // The spawn point is away from the stack. If the vet collected the 40, the first case
        // would find it in the purse instead.
        Vet().LevelStart(Named("SpawnPoint").GetTransform().Position());
        player.Wait(10);  // for the customer to leave
        EXPECT_EQ(Money(), money);
        EXPECT_EQ(Takings(), takings);
      });
    }
  }
}

TEST(FinishedClinic, StaysOpenWhenThePuzzleStartsOverOrTheKeysAreLost) {
  for (const int laterLevel : {0, 1}) {
    test::Installation game;
    // Written in a run of its own, so that the next start already finds level 2 in the save.
    game.Run([](Driver&) { Prefs::SetInt(shell::PuzzleProgress::kLevelKey, 2); });
    game.Run([laterLevel](Driver& player) {
      GoToClinic(player);
      EXPECT_EQ(Prefs::GetInt(TutorialController::kClearedKey), 1);
      player.Until("HowToCureHint");
      for (const char* name : {"Room1/Table2", "Room1/Row2", "Room1/Table8", "Room2"}) {
        // Completes the purchase without the pad or the price. Table8 comes before Room2, as it
        // does for a player.
        Named<Purchasable>(name).OnPurchaseCompleted();
        player.Wait(1);
      }
      // Set after the purchases, so that finding 500 again shows that the restart neither charged
      // nor paid for them.
      SetMoney(500);
      // As a save written in the run that bought the tutorial's table has it.
      TutorialController::EnableTutorial(TutorialStage::UnlockSecondTable);
      Prefs::SetInt(shell::PuzzleProgress::kLevelKey, laterLevel);
      Prefs::SetInt(TutorialController::kClearedKey, 0);
      Prefs::SetInt(Zone::kUnlockKey, 0);
    });
    game.Run([](Driver& player) {
      GoToClinic(player);
      // The level is low and both keys were 0, so the finished state has to be recovered from the
      // rest of the save, in which Table2 and Room2 are open.
      EXPECT_EQ(Stage(), TutorialStage::Done);
      EXPECT_EQ(Prefs::GetInt(TutorialController::kClearedKey), 1);
      EXPECT_EQ(Prefs::GetInt(Zone::kUnlockKey), 1);
      EXPECT_EQ(Money(), 500);
      EXPECT_TRUE(IsOnSale("Room1/Table3"));
      EXPECT_TRUE(IsOnSale("Room3"));
    });
  }
}

}  // namespace
}  // namespace paws::clinic
