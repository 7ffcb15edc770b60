/*
 * Plays the secretary's window, where nurses are hired and upgrades bought, by walking the doctor
 * onto the ring in front of the desk. VisitDesk opens the window and CloseWindow shuts it, and the
 * tests set the money to just below or exactly at a price in between. Measure turns each kind of
 * upgrade into a number, so a purchase is judged by its effect in play and not only by its label.
 * Later tests cover the time on the ring, the ways to close the window and the hiring lesson.
 */
#include "clinic/progression/pages/ui_controller.h"
#include "clinic/progression/pages/ui_game.h"
#include "clinic/progression/panel_play.h"
#include "clinic/progression/secretary/secretary_rows.h"
#include "clinic/progression/secretary/ui_secretary_window.h"
#include "clinic/progression/tutorial/tutorial_controller.h"
#include "clinic/progression/upgrades/upgrades_controller.h"
#include "clinic/world/nurses/nurse_behaviour.h"
#include "clinic/world/player/player_behavior.h"
#include "platform/navigation/nav_mesh_agent.h"
#include "platform/ui/canvas.h"
#include "platform/ui/joystick.h"

namespace paws::clinic {
namespace {

using namespace panel_play;

UISecretaryWindow& Window() { return UIController::GetPage<UISecretaryWindow>(); }
Vec3 RingPlace() { return Scenes::FindObject("Room1/SecretaryRing")->GetTransform().Position(); }
// LevelStart serves to put the doctor down at once, seven units from the ring.
void StandOffTheRing() { PlayerBehavior::GetBehavior()->LevelStart(RingPlace() - kForward * 7.0F); }

// The doctor is moved off the ring first, so that each visit is a new arrival even when the last
// one ended on the ring.
void VisitDesk(Driver& player) {
  StandOffTheRing();
  player.Wait(0.1);
  player.Walk("Room1/SecretaryRing");
  player.Until("Secretary", 2);
  player.Wait(1.2);
}

void CloseWindow(Driver& player) { Open(player, "SecretaryWindow/Close"); }

/// What the player gets from an upgrade, as a number that rises with it.
float Measure(Driver& player, UpgradeType type) {
  PlayerBehavior& doctor = *PlayerBehavior::GetBehavior();
  switch (type) {
    case UpgradeType::PlayerMovementSpeed: {
      // Every measurement starts from the same spot, so the distance covered in 0.6 seconds
      // depends on the speed alone.
      StandOffTheRing();
      const Vec3 start = doctor.GetTransform().Position();
      player.Stick({1, 0}, 0.6);
      return glm::distance(start, doctor.GetTransform().Position());
    }
    case UpgradeType::PlayerStrength: {
      while (doctor.HasFreeSpace()) doctor.AddItem(ItemType::Soap);
      // With no free space left, the number carried is the capacity. Items kept from an earlier
      // measurement are only added to.
      return static_cast<float>(doctor.CarryingItemsAmount());
    }
    case UpgradeType::PlayerPickUpTime:
      // A shorter time is the better one, so the sign is turned: going from 0.5 to 0.4 seconds
      // would rise from -0.5 to -0.4.
      return -LevelController::ItemPickUpDuration();
    case UpgradeType::NurseSpeed:
      return Room(0).Nurses().at(0)->Agent().Speed();
  }
  // A type without a case would give 0 before and after, and so fail the check for a rise.
  return 0;
}

TEST(Secretary, FourNursesAreHiredInTurnAndStayHired) {
  test::Installation game;
  game.Run([](Driver& player) {
    EnterClinic(player);
    VisitDesk(player);
    int hired = 0;
    for (const int price : {50, 60, 80}) {
      // One coin short, the purchase must change nothing. With the exact price it must go through
      // and leave 0.
      SetMoney(price - 1);
      player.TapWhenReady("Nurses/Buy");
      EXPECT_EQ(Window().OpenedNurses(), hired);
      player.Until("NotEnoughMoney", 1);
      SetMoney(price);
      player.TapWhenReady("Nurses/Buy");
      EXPECT_EQ(Window().OpenedNurses(), ++hired);
      EXPECT_EQ(Money(), 0);
      player.Wait(0.1);
    }
    // The fourth nurse is hired by watching an advertisement instead of paying.
    player.TapWhenReady("Nurses/Watch");
    player.TapWhenReady("AdDone");
    player.Wait(1);
    EXPECT_EQ(Window().OpenedNurses(), 4);
    EXPECT_FALSE(IsShown("Nurses/Buy"));
    // A reward that comes too late.
    Window().Object().GetInChildren<DoctorUIPanel>()->RewardAdNursePurchase();
    EXPECT_EQ(Window().OpenedNurses(), 4);
  });
  game.Run([](Driver& player) {
    EnterClinic(player);
    EXPECT_EQ(Room(0).Nurses().size(), 4U);
    // Three nurses were bought and one came from an advertisement, which is not counted.
    EXPECT_EQ(Prefs::GetInt("ClickCounter"), 3);
  });
}

TEST(Secretary, EveryUpgradeStageIsBoughtAtItsPriceAndCanBeFelt) {
  test::Installation game;
  game.Run([](Driver& player) {
    EnterClinic(player);
    // The nurse's speed can only be measured on a nurse who is there.
    Room(0).UnlockNurse();
    for (UpgradeUIPanel* row : Window().Object().GetAllInChildren<UpgradeUIPanel>()) {
      const BaseUpgrade& upgrade = row->Upgrade();
      SCOPED_TRACE(upgrade.Title());
      float before = Measure(player, upgrade.Type());
      // Stage 0 is what the player starts with, so an upgrade of four stages is bought three
      // times.
      for (int stage = 1; stage < upgrade.StagesCount(); ++stage) {
        VisitDesk(player);
        Open(player, "UpgradesTab");
        SetMoney(upgrade.Stage(stage).price - 1);
        player.TapWhenReady(*row->Object().Find("Buy"));
        ASSERT_EQ(upgrade.UpgradeLevel(), stage - 1);
        SetMoney(upgrade.Stage(stage).price);
        player.TapWhenReady(*row->Object().Find("Buy"));
        EXPECT_EQ(Money(), 0);
        // The label counts from 1 and the stages from 0: buying stage 1 shows "LVL 2".
        player.Until(fmt::format("LVL {}", stage + 1), 1);
        CloseWindow(player);
        const float after = Measure(player, upgrade.Type());
        // The exchange hands back the previous measurement and stores the new one, so each stage
        // is compared with the one just before it.
        EXPECT_GT(after, std::exchange(before, after)) << "stage " << stage;
      }
      EXPECT_FALSE(row->Object().Find("Buy")->ActiveSelf());
      EXPECT_TRUE(row->Object().Find("Finished")->ActiveSelf());
    }
  });
  game.Run([](Driver& player) {
    EnterClinic(player);
    const auto& upgrades = UpgradesController::ActiveUpgrades();
    for (const BaseUpgrade* upgrade : upgrades) EXPECT_EQ(upgrade->NextStage(), nullptr);
    // Every stage was paid for, so the counters equal the levels.
    EXPECT_EQ(Prefs::GetInt("NoOfTimeSpeedUpdate"), upgrades.at(0)->UpgradeLevel());
    EXPECT_EQ(Prefs::GetInt("NoOfTimeStrengthUpdate"), upgrades.at(1)->UpgradeLevel());
  });
}

TEST(Secretary, AnAdvertisementUpgradesWithoutPayingOrCounting) {
  test::Installation game;
  Driver player(game.options);
  EnterClinic(player);
  VisitDesk(player);
  Open(player, "UpgradesTab");
  auto& speed = *Window().Object().GetInChildren<UpgradeUIPanel>();
  player.TapWhenReady(*speed.Object().Find("Watch"));
  player.TapWhenReady("AdDone");
  player.Until("LVL 2", 2);
  EXPECT_EQ(Money(), 0);
  // The level rose without a purchase, and the counter, which follows purchases, stays at 0.
  EXPECT_EQ(Prefs::GetInt("NoOfTimeSpeedUpdate"), 0);
}

TEST(Secretary, TheRingMustBeStoodOnForItsWholeTime) {
  test::Installation game;
  Driver player(game.options);
  EnterClinic(player);
  // Two stays of 0.7 seconds do not add up to one long enough, so the time starts again with each
  // arrival. A single stay of 0.9 opens the window.
  for (const double seconds : {0.7, 0.7, 0.9}) {
    PlayerBehavior::GetBehavior()->LevelStart(RingPlace());
    player.Wait(seconds);
    StandOffTheRing();
    player.Wait(1);
    EXPECT_EQ(Window().IsPageDisplayed(), seconds > 0.8);
  }
}

TEST(Secretary, HoweverItIsClosedTheControlsComeBack) {
  test::Installation game;
  Driver player(game.options);
  EnterClinic(player);
  const Joystick& joystick = UIController::GamePage().GetJoystick();
  const std::vector<Action> ways{
      [&] { CloseWindow(player); },
      [&] { player.Tap(Vec2(270, 200)); },
      [] {
        // Even a push of a hundredth on the movement keys closes the window.
        Joystick::SetKeys({0, 0.01F});
      },
      [] { UIController::HidePage<UISecretaryWindow>(true); },
  };
  for (const Action& close : ways) {
    VisitDesk(player);
    EXPECT_FALSE(IsShown("PuzzleButton"));
    EXPECT_FALSE(joystick.IsVisible());
    close();
    player.Wait(1);
    // The keys are let go whichever way was used, or they would go on moving the doctor during the
    // next visit.
    Joystick::SetKeys({0, 0});
    EXPECT_FALSE(Window().IsPageDisplayed());
    EXPECT_TRUE(Target("PuzzleButton").IsReady());
    EXPECT_TRUE(joystick.IsVisible());
  }
}

TEST(Secretary, TheHiringLessonPaysForTheFirstNurseAndHidesTheCloseButtonUntilThen) {
  test::Installation game;
  Driver player(game.options);
  EnterClinic(player);
  TutorialController::EnableTutorial(TutorialStage::HireNurse);
  VisitDesk(player);
  // The lesson gives exactly the first nurse's price, 50, to a player who has nothing.
  EXPECT_EQ(Money(), 50);
  EXPECT_TRUE(IsShown("Nurses/Finger"));
  EXPECT_FALSE(IsShown("SecretaryWindow/Close"));
  Open(player, "Nurses/Buy");
  EXPECT_FALSE(IsShown("Nurses/Finger"));
  // This taps the close button, so it also shows that the button is back after the hire.
  CloseWindow(player);
}

TEST(Secretary, TheHiringLessonPaysItsFiftyOnceHoweverOftenTheWindowOpensOrTheGameRestarts) {
  test::Installation game;
  const auto visitDuringTheLesson = [](Driver& player) {
    TutorialController::EnableTutorial(TutorialStage::HireNurse);
    for (int visit = 0; visit < 2; ++visit) {
      VisitDesk(player);
      EXPECT_EQ(Money(), 50) << "visit " << visit;
      // The close button is hidden during the lesson, so the page is hidden directly.
      UIController::HidePage<UISecretaryWindow>(true);
    }
  };
  game.RunAndKill([&](Driver& player) {
    EnterClinic(player);
    visitDuringTheLesson(player);
  });
  game.Run([&](Driver& player) {
    EnterClinic(player);
    // The money is there before the lesson is switched on again, so it was stored before the kill.
    // The two visits that follow must leave it at 50.
    EXPECT_EQ(Money(), 50) << "the first visit's money is lost";
    visitDuringTheLesson(player);
  });
}

}  // namespace
}  // namespace paws::clinic
