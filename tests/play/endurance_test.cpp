/*
 * Plays the game through a Driver in two ways. One test feeds it seeded random taps, drags, stick
 * pushes, waits and clock jumps, and after each round the menu must still be reachable. The other
 * goes in and out of the puzzle many times and compares heap use and listener counts at the
 * halfway point and at the end. The random choices all come from one generator, so an added or
 * reordered roll changes everything a seed does afterwards.
 */
#include <chrono>
#include <random>
#include <set>
#include <string>

#include <fmt/format.h>
#include <malloc.h>

#include "clinic/world/money/currencies_controller.h"
#include "drive/active_objects.h"
#include "drive/clinic_shortcuts.h"
#include "platform/core/time.h"
#include "platform/render/screen.h"
#include "platform/scene/scenes.h"
#include "platform/ui/button.h"
#include "platform/ui/pointer.h"
#include "shell/scenes/environment_manager.h"
#include "shell/scenes/scene_state_manager.h"
#include "support/installation.h"
#include "support/order_solver.h"
#include "support/testing.h"

namespace paws {
namespace {

/// Presses anything, anywhere, at any moment, except the button that quits.
class Toddler {
 public:
  Toddler(Driver& player, unsigned seed) : _player(player), _random(seed) {}

  // Out of 100 moves, about 30 aim at a button, 25 tap anywhere, 25 drag, 17 push the stick, 1
  // shifts the clock and 2 wait. The closing step gives even a wait of zero a frame to run in.
  void Move() {
    const int choice = Roll(100);
    if (choice < 30) {
      Tap(OnAButton(), 1);
    } else if (choice < 55) {
      Tap(Anywhere(), 1 + Roll(3));
    } else if (choice < 80) {
      Drag();
    } else if (choice < 97) {
      // Each axis gets -1.0 to 1.0 in tenths. The stick is not released here, so later waits and
      // clock shifts can run with it pushed, until a tap, a drag or ReachesTheMenu lets go.
      if (_player.TryPushStick(Vec2(Roll(21) - 10, Roll(21) - 10) / 10.0F))
        _player.Wait(Roll(10) / 10.0);
    } else if (choice < 98) {
      // From -259200 to 259199, so the clock can jump back as well as forward.
      Clock::Shift(Roll(2 * kLongestJump) - kLongestJump);
    } else {
      _player.Wait(Roll(4));
    }
    _player.Step();
  }

  /// How many different buttons it has aimed at.
  size_t ButtonsPressed() const { return _buttons.size(); }

  /// Takes the nearest way out of whatever is showing, until the menu is there to be used.
  bool ReachesTheMenu() {
    _player.ReleaseStick();
    for (int attempt = 0; attempt < 100; ++attempt) {
      if (Target("ExitButton").IsReady()) return true;
      for (const char* wayOut : {"AdDone", "Close", "LevelComplete/Claim", "Continue", "TapToPlay",
                                 "MenuButton", "Home"}) {
        // Readiness is asked afresh for each name, since the tap before may have changed what
        // shows. Checking for the menu after each one stops the pass before a later name is tapped
        // there.
        if (Target(wayOut).IsReady()) _player.Tap(wayOut);
        if (Target("ExitButton").IsReady()) return true;
      }
      _player.Wait(0.5);
    }
    return false;
  }

 private:
  static constexpr int kLongestJump = 3 * 24 * 60 * 60;

  // Gives 0 to end - 1; end must be above zero, as it is the divisor.
  int Roll(int end) { return static_cast<int>(_random() % end); }
  Vec2 Anywhere() { return {Roll(Screen::Size().x), Roll(Screen::Size().y)}; }

  /// The buttons that leave a game are mostly passed over, or little time would be spent in one.
  Vec2 OnAButton() {
    // Draws random points until one hits a button, so large buttons come up more often than small
    // ones. After 30 misses any point will do, and that one is not recorded.
    for (int attempt = 0; attempt < 30; ++attempt) {
      const Vec2 point = Anywhere();
      const SceneObject* target = Pointer::TargetAt(point);
      if (target == nullptr || target->Get<Button>() == nullptr) continue;
      const bool leaves = target->Name() == "Home" || target->Name() == "PuzzleButton" ||
                          target->Name() == "MenuButton";
      // About one in ten of these is kept; one passed over still uses up an attempt.
      if (leaves && Roll(10) != 0) continue;
      _buttons.insert(target->Path());
      return point;
    }
    return Anywhere();
  }

  static bool Quits(Vec2 point) {
    const SceneObject* target = Pointer::TargetAt(point);
    return target != nullptr && target->Name() == "Action" &&
           target->Path().find("ExitPanel") != std::string::npos;
  }

  void Tap(Vec2 point, int times) {
    _player.ReleaseStick();
    // Asked again before each press, because an earlier tap may have brought the quit button under
    // the same point.
    for (; times > 0 && !Quits(point); --times) {
      Pointer::Press(point);
      // About half of the taps press and release with no frame in between.
      if (Roll(2) == 0) _player.Step();
      Pointer::Release(point);
    }
  }

  void Drag() {
    _player.ReleaseStick();
    const Vec2 from = Anywhere();
    const Vec2 to = Anywhere();
    if (Quits(from)) return;
    Pointer::Press(from);
    // With 4 frames the pointer goes 0.25, 0.5, 0.75 and then all of the way, so the release comes
    // where the last move ended.
    for (int frames = 1 + Roll(16), frame = 1; frame <= frames; ++frame) {
      Pointer::Move(glm::mix(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
      _player.Step();
    }
    Pointer::Release(to);
  }

  Driver& _player;
  std::mt19937 _random;
  std::set<std::string> _buttons;
};

class RandomInput : public testing::TestWithParam<int> {};

TEST_P(RandomInput, BreaksNothingAndTheMenuCanAlwaysBeReached) {
  constexpr int kMovesARound = 500;
  const int seed = GetParam();
  test::Installation game;
  // The options must be filled in before the Driver is built from them.
  game.options.seed = seed;
  game.options.size =
      std::array<glm::ivec2, 3>{{{540, 960}, {432, 1008}, {768, 1024}}}.at(seed % 3);
  Driver player(game.options);
  Log::SetPrintedLevel(LogLevel::Exception);
  // Half of these start as a new player does, and half with money to spend and both tutorials done.
  if (seed % 2 == 1) {
    EnterClinic(player);
    clinic::CurrenciesController::Add(clinic::CurrencyType::Money, 1'000'000);
  }

  Toddler toddler(player, seed);
  const auto started = std::chrono::steady_clock::now();
  const double playStarted = Time::RealNow();
  int moves = 0;
  int inPuzzle = 0;
  for (int round = 0; round < test::Size(test::kIsSanitized ? 2 : 10, 50) && !HasFailure();
       ++round) {
    for (int move = 0; move < kMovesARound; ++move) {
      toddler.Move();
      ++moves;
      if (Scenes::Find(shell::SceneStateManager::kPuzzleScene) != nullptr) ++inPuzzle;
    }
    // The dump is made only when the check fails. Passing it means that the next round starts from
    // the menu.
    ASSERT_TRUE(toddler.ReachesTheMenu()) << "round " << round << ": " << DumpActiveObjects();
  }
  fmt::print("{} moves ({} in the puzzle, at {} different buttons), {:.0f} s of play in {:.0f} s\n",
             moves, inPuzzle, toddler.ButtonsPressed(), Time::RealNow() - playStarted,
             std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count());
}

// Seeds 0 to 7 pair each of the three window sizes with both kinds of start: seeds 0 and 3 share a
// size, for example, but only 3 starts with money.
INSTANTIATE_TEST_SUITE_P(Seed, RandomInput, testing::Range(0, 8));

TEST(PuzzleVisits, MemoryAndListenersLevelOff) {
  struct Footprint {
    size_t bytes;
    int listeners;
  };
  const test::Installation game;
  Driver player(game.options);
  Log::SetPrintedLevel(LogLevel::Exception);
  EnterClinic(player);
  // The solver is destroyed at the end of each visit, so its own memory is not in the footprint.
  const auto visit = [&player](int times) {
    for (; times > 0; --times) {
      test::OrderSolver solver(player);
      solver.EnterPuzzle();
      solver.Move();
      player.TapWhenReady("Home");
    }
    player.Until("Puzzle");
    auto& scenes = shell::SceneStateManager::Instance();
    return Footprint{mallinfo2().uordblks,
                     scenes.OnGameScene().Count() + scenes.OnPuzzleSceneLoad().Count() +
                         shell::EnvironmentManager::Instance().OnMoneyRewardZone1().Count()};
  };

  const int visits = test::kIsSanitized ? 4 : 100;
  // The first half lets whatever is allocated once settle, so only growth during the second half
  // counts.
  const Footprint halfway = visit(visits / 2);
  const Footprint end = visit(visits / 2);
  fmt::print("heap after {} visits: {} kB, after {}: {} kB\n", visits / 2, halfway.bytes / 1000,
             visits, end.bytes / 1000);
  EXPECT_EQ(end.listeners, halfway.listeners);
  // A leaked board would be about a megabyte a visit; the clinic's pools still grow a little.
  EXPECT_LT(end.bytes, halfway.bytes + 250'000);
}

}  // namespace
}  // namespace paws
