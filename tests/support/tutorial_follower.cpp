/*
 * Plays the clinic's tutorial through a `Driver`, steering by the guidance on show. Each round of
 * `FollowUntil` first answers a prompt if there is one, then steers towards the beacon for a few
 * frames. Three clocks watch over it: one for the whole run, one for the time since guidance was
 * last seen, and one for standing at a goal. The first two end in a `DriveError`, the last in a
 * step back. Accepting the puzzle hands the same driver to an `OrderSolver` and then returns
 * through `GoToClinic`.
 */
#include "support/tutorial_follower.h"

#include <algorithm>
#include <optional>

#include "clinic/progression/tutorial/tutorial_controller.h"
#include "clinic/progression/tutorial/tutorial_hints.h"
#include "clinic/world/effects/navigation_controller.h"
#include "platform/core/time.h"
#include "platform/navigation/nav_mesh_controller.h"
#include "platform/scene/scenes.h"
#include "platform/ui/inspection.h"
#include "support/order_solver.h"

namespace paws::test {
namespace {

constexpr double kLongestTutorial = 5 * 60;
constexpr double kLongestSilence = 2;
constexpr double kLongestStand = 4;
constexpr double kStepBackSeconds = 0.6;
/// Frames between two looks at the screen.
constexpr int kGlance = 12;

bool IsCardShown() {
  const auto* hints = Scenes::FindComponent<clinic::TutorialHints>();
  return hints != nullptr &&
         std::ranges::any_of(hints->Object().Children(),
                             [](const SceneObject* card) { return Inspection::IsVisible(*card); });
}

/// Where the pointer hangs, or else where the arrow at the player's feet leads.
std::optional<Vec3> Beacon() {
  // The pointer takes precedence; the arrows count only when there is none.
  if (const auto* pointer = Scenes::FindComponent<clinic::TutorialArrowBehaviour>()) {
    return pointer->GetTransform().Position();
  }
  const auto& arrows = clinic::NavigationController::ActiveArrows();
  if (arrows.empty()) return std::nullopt;
  return arrows.back()->TargetPosition();
}

}  // namespace

void GoToClinic(Driver& player) {
  constexpr double kPause = 0.25;
  const double deadline = Time::Now() + Driver::kPatience;
  while (!NavMeshController::IsReady() || !Target("MenuButton").IsReady()) {
    if (Time::Now() > deadline) throw DriveError("the clinic did not start");
    for (const char* button :
         {"Welcome", "DailyPanel/Close", "PlayButton", "OutOfStock/Close", "TapToPlay"}) {
      // Readiness is asked afresh for each button, as a tap earlier in the same pass can change
      // what is on show.
      if (Target(button).IsReady()) player.Tap(button);
    }
    player.Wait(kPause);
  }
}

void TutorialFollower::FollowUntil(const std::function<bool()>& isDone) {
  const double start = Time::Now();
  double lastGuided = start;
  double lastMoved = start;
  while (!isDone()) {
    if (Time::Now() - start > kLongestTutorial) throw DriveError("the tutorial does not end");
    // A beacon without a visible card does not count as guidance. The time is read after
    // `AnswerPrompt` returns, so a whole puzzle level played inside it is not taken for silence.
    if (AnswerPrompt() || (Beacon() && IsCardShown())) lastGuided = Time::Now();
    if (Time::Now() - lastGuided > kLongestSilence) throw DriveError("nothing says what to do");
    for (int frame = 0; frame < kGlance && !isDone(); ++frame) {
      const std::optional<Vec3> beacon = Beacon();
      // Without a beacon this is false, so only standing at a goal lets the time since `lastMoved`
      // grow.
      const bool hasArrived = beacon && _player.Steer(*beacon) == Driver::Steering::Arrived;
      if (!hasArrived) lastMoved = Time::Now();
      _player.Step();
    }
    // A patient that has just been dropped does not notice a player who stays beside it.
    if (Time::Now() - lastMoved > kLongestStand) {
      _player.Stick({0, -1}, kStepBackSeconds);
      // Starts the count anew, giving the player another full `kLongestStand` at the goal before
      // the next step back.
      lastMoved = Time::Now();
    }
  }
  _player.ReleaseStick();
}

void TutorialFollower::FollowToTheEnd() { FollowUntil(clinic::TutorialController::IsCleared); }

bool TutorialFollower::AnswerPrompt() {
  if (Target("FirstOrderPanel/Action").IsReady()) {
    if (_invitation == Invitation::Decline) {
      _player.Tap("Later");
    } else {
      _player.Tap("Let's go");
      OrderSolver solver(_player);
      solver.AwaitBoard();
      solver.FinishLevel();
      solver.ClaimAndLeave();
      GoToClinic(_player);
    }
    return true;
  }
  for (const auto& [card, button] :
       {std::pair("UnlockTablePanel", "BuyButton"), std::pair("BinHint", "Drop")}) {
    // The card must exist as well as the button be ready, so a ready button of that name is left
    // alone without its card.
    if (Target(card).Find() == nullptr || !Target(button).IsReady()) continue;
    _player.Tap(button);
    return true;
  }
  return false;
}

}  // namespace paws::test
