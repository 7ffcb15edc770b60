/*
 * Plays the game in its real window with mouse clicks, then checks what it saved. A first run
 * without a window records where each target lies, as xdotool words. The game then starts as a
 * child process on a virtual desktop, and its prefs file shows when each stage is reached. After
 * the window closes, a last run on the same data looks at the board.
 */
#include <sstream>

#include <fmt/format.h>

#include "drive/board_player.h"
#include "platform/render/screen.h"
#include "platform/storage/files.h"
#include "support/child_process.h"
#include "support/installation.h"
#include "support/testing.h"

namespace paws {
namespace {

using test::ChildProcess;

/// The xdotool words that put the mouse on a target.
std::string MouseTo(const Target& target) {
  const Vec2 point = target.ScreenPoint();
  // The driver's y counts up from the bottom and xdotool's down from the top, so in a window 960
  // high, 100 becomes 860. %1 is the first window that the search found.
  return fmt::format("mousemove --window %1 {:.0f} {:.0f}", point.x,
                     static_cast<float>(Screen::Size().y) - point.y);
}

/// Where the things to press are, one to a line, as found by playing without a window.
std::vector<std::string> Survey() {
  std::istringstream lines(test::Installation().RunFor([](Driver& player) {
    std::string places;
    for (const char* name : {"Welcome", "ClaimDaily", "DailyPanel/Close", "Play", "TapToPlay",
                             "FirstOrderPanel/Action"}) {
      player.Until(name);
      player.Wait(1);
      places += MouseTo(name) + '\n';
      player.Tap(name);
    }
    player.Until("Home");
    player.Wait(1);
    return places + MouseTo("FieldCell [2, 3]") + '\n';
  }));
  std::vector<std::string> places;
  for (std::string line; std::getline(lines, line);) places.push_back(line);
  return places;
}

TEST(RealWindow, IsPlayedIntoTheClinicAndThePuzzleWithTheMouseAndSavesWhenClosed) {
  const std::vector<std::string> places = Survey();
  // Six named targets and one board cell; the click steps below are indices into this order.
  ASSERT_EQ(places.size(), 7U);
  const test::VirtualDesktop desktop;
  test::Installation installation;
  ChildProcess game("./paws --skip-splash --size 540x960 --data-dir " +
                    installation.DataPath().string());

  // Nothing here is timed: the clicks repeat until the game's own files say that they have told.
  const auto xdotool = [](const std::string& words) {
    ChildProcess("xdotool search --sync --name 'Paws & Pairs' " + words).Wait();
  };
  const auto clickUntil = [&](std::initializer_list<int> steps, std::string_view key) {
    // Each round repeats its steps in order, so a click that came too early gets another chance. A
    // prefs file that does not exist yet reads as empty, without the key.
    return test::Eventually([&] {
      for (const int step : steps) xdotool(places[step] + " click 1 sleep 0.3");
      return Files::Read(installation.DataPath() / "prefs.json").value_or("").find(key) !=
             std::string::npos;
    });
  };
  ASSERT_TRUE(clickUntil({0}, "MMTutorial")) << game.Output();
  ASSERT_TRUE(clickUntil({1}, "\"Coins\"")) << game.Output();
  ASSERT_TRUE(clickUntil({2, 3, 4, 5}, "CurrentPuzzleLevel0")) << game.Output();
  ASSERT_TRUE(clickUntil({6}, "CheckHandIndex")) << game.Output();
  xdotool("windowclose");
  // The game must have ended before the next run opens the same data.
  game.Wait();

  installation.options.now.reset();
  installation.Run([](Driver& player) {
    const merge::BoardPlayer board(player);
    EXPECT_GT(board.Count("Garden#Seed"), 2);
  });
}

}  // namespace
}  // namespace paws
