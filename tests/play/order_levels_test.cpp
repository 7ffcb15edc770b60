/*
 * Plays order levels with a solver that acts through the driver. One test plays them in sequence
 * in a single run for three seeds; the other quits level 0 after ever more moves and finishes it
 * in a second run of the same installation.
 */
#include <fmt/core.h>

#include "shell/puzzle_progress.h"
#include "support/installation.h"
#include "support/order_solver.h"
#include "support/testing.h"

namespace paws {
namespace {

using shell::PuzzleProgress;
using test::OrderSolver;

constexpr double kMinute = 60;

class OrderLevels : public testing::TestWithParam<int> {};

TEST_P(OrderLevels, ArePlayedFromANewInstallationRoundToTheFirstAgain) {
  test::Installation game;
  game.options.seed = GetParam();
  Driver player(game.options);
  Log::SetPrintedLevel(LogLevel::Warning);
  OrderSolver solver(player);

  // The extra play checks the wrap: with 5 levels, plays 0 to 5 give levels 0, 1, 2, 3, 4, 0.
  const int plays = test::kIsSanitized ? 2 : PuzzleProgress::kLevelCount + 1;
  for (int play = 0; play < plays; ++play) {
    const int level = play % PuzzleProgress::kLevelCount;
    ASSERT_EQ(PuzzleProgress::Level(), level);
    const OrderSolver::Effort effort = solver.PlayLevel();
    fmt::print("level {:2}: {:3} taps, {:3} drags, {:4.1f} min\n", level, effort.taps, effort.drags,
               effort.seconds / kMinute);
    EXPECT_TRUE(PuzzleProgress::IsTutorialDone());
    EXPECT_LT(effort.seconds, (level == 0 ? 2 : 10) * kMinute) << "level " << level;
  }
}

INSTANTIATE_TEST_SUITE_P(Seed, OrderLevels, testing::Values(1, 2, 3));

TEST(PuzzleTutorial, AQuitAtAnyStepResumesIntoALevelThatCanBeFinished) {
  // The last of these quits just after the delivery, before the tutorial is marked as done.
  bool isOver = false;
  for (int moves = 0; !isOver; ++moves) {
    SCOPED_TRACE(moves);
    test::Installation game;
    // The level comes back from the run as text; anything but "0" means the delivery was made,
    // which makes this round the last.
    isOver = game.RunFor([moves](Driver& player) {
      OrderSolver solver(player);
      solver.EnterPuzzle();
      for (int move = 0; move < moves; ++move) solver.Move();
      return std::to_string(PuzzleProgress::Level());
    }) != "0";
    game.Run([isOver](Driver& player) {
      if (!isOver) OrderSolver(player).PlayLevel();
      player.Wait(1);
      EXPECT_EQ(PuzzleProgress::Level(), 1);
      EXPECT_TRUE(PuzzleProgress::IsTutorialDone());
    });
    // Bounds the loop: level 0 must be left within 11 moves.
    ASSERT_LT(moves, 12);
  }
}

}  // namespace
}  // namespace paws
