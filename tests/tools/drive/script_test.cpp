/*
 * Tests the script player and the `Driver` on the Playground scene. Some tests feed script text
 * through `Play` and compare its output or error; others use a `Driver` directly, where they need
 * to look at scene objects between steps. The last group checks that a faulty line is reported by
 * number and cause.
 */
#include "drive/script.h"

#include <sstream>

#include "platform/core/time.h"
#include "platform/scene/main_loop.h"
#include "platform/scene/scenes.h"
#include "platform/storage/prefs.h"
#include "platform/ui/button.h"
#include "platform/ui/joystick.h"
#include "support/installation.h"

namespace paws {
namespace {

using testing::HasSubstr;

class Script : public testing::Test {
 protected:
  Script() { game.options.run.scene = "Playground"; }

  /// What it printed, or why it failed.
  std::string Play(const std::string& text) const {
    // A failed script returns only the error's message; what it had printed before that is
    // dropped.
    std::istringstream script(text);
    std::ostringstream output;
    try {
      PlayScript(game.options, script, output);
    } catch (const DriveError& error) {
      return error.what();
    }
    return output.str();
  }

  test::Installation game;
};

TEST_F(Script, TapsDragsAndDumpsWhatThePlayerSees) {
  // The last line is no command, so the test also shows that nothing after `quit` is read.
  const std::string dump = Play(R"(# the list first
      drag "Third" "Heading"
      until "Last" 2
      tap 270,210
      until "Gift/Close"
      wait 1
      dump
      quit
      never read)");
  EXPECT_EQ(std::ranges::count(dump, '\n'), 1);
  // The tap at 270,210 hits the middle of this rect: 165 + 210 / 2 and 175 + 70 / 2. `position`
  // counts y upwards and `rect` downwards, so 750 + 210 gives 960, as 752 + 208 does for Row1
  // below.
  EXPECT_THAT(
      dump, HasSubstr(R"({"name":"Opener","path":"Screen/Opener","components":["Image","Button"],)"
                      R"("position":[270,750,0],"rect":[165,175,210,70],"tappable":false,)"
                      R"("visible":true})"));
  EXPECT_THAT(dump, HasSubstr(R"("text":"Paws & \"Pairs\" 🐶")"));
  // The first row has been scrolled out of the list's mask, and a label's words are narrower than
  // its box.
  EXPECT_THAT(
      dump, HasSubstr(R"("path":"Screen/Paper/List/Content/Row1","components":["Image","Button"],)"
                      R"("position":[270,752,0],"rect":[85,173,370,70],"tappable":false,)"
                      R"("visible":false})"));
  // The words are centred in their box: 236.746 + 66.508 / 2 and 175 + 190 / 2 are both 270.
  EXPECT_THAT(dump,
              HasSubstr(R"("rect":[175,177,190,57],"text":"Open","tappable":false,"visible":true,)"
                        R"("words":[236.746,192.5,66.508,26]})"));
}

TEST_F(Script, ACoveredButtonIsNeitherReadyNorHit) {
  Driver player(game.options);
  player.Tap("Open");
  player.Wait(1);
  bool clicked = false;
  Scenes::FindObject("Row1")->Require<Button>().OnClick().Add([&] { clicked = true; });
  EXPECT_THROW(player.Until("Row1", 1), DriveError);
  // Unlike `Until`, a plain tap on the covered button does not throw; the click just never reaches
  // it.
  player.Tap("Row1");
  EXPECT_FALSE(clicked);

  player.Tap("Close");
  player.TapWhenReady("🌱 First");
  EXPECT_TRUE(clicked);
}

TEST_F(Script, TheStickIsHeldThroughThePointer) {
  Driver player(game.options);
  const auto& stick = Scenes::FindObject("Stick")->Require<Joystick>();
  // The directions include a slight push and one of full length, as 0.6 and 0.8 make 1, so
  // strength is checked along with angle.
  for (const Vec2 direction : {Vec2(0, 1), Vec2(-0.1, 0), Vec2(0.6, -0.8)}) {
    ASSERT_TRUE(player.TryPushStick(direction));
    EXPECT_LT(glm::distance(stick.Input(), direction), 0.01);
  }
  // A tap elsewhere lets go of the stick, and once this one has opened the panel the stick can no
  // longer be pushed.
  player.Tap("Open");
  EXPECT_FALSE(stick.IsTouched());
  EXPECT_THROW(player.Stick({1, 0}, 1), DriveError);
}

TEST_F(Script, TheClockRunsWithTheFramesAndCanBeMoved) {
  // 100.5 - 30 leaves 70.5 s, which the clock gives in whole seconds as 70.
  EXPECT_EQ(Play("wait 100.5\nclock -30"), "");
  EXPECT_EQ(Clock::UnixSeconds(), *game.options.now + 70);
}

TEST_F(Script, AnExceptionInACallbackFailsItsLine) {
  // Must outlive the script, or the exception thrown on purpose would fail this test.
  const test::ExpectExceptions expected;
  MainLoop::At(Stage::Tweens).Add([] {
    if (Scenes::FindObject("Gift")->ActiveSelf()) throw std::runtime_error("boom");
  });
  EXPECT_THAT(Play("wait 1\ntap \"Open\"\nwait 1"),
              testing::AllOf(HasSubstr("line 2"), HasSubstr("boom")));
}

TEST_F(Script, RunsShareTheirDataAndClockButAKillSavesNothing) {
  game.Run([](Driver& player) {
    player.Wait(10);
    Prefs::SetInt("Runs", 1);
  });
  game.RunAndKill([](Driver&) { Prefs::SetInt("Runs", 2); });
  // A fresh installation supplies the starting time, against which the 10 s waited in the first
  // run still show in the third. The preference reads 1 because the killed run's 2 was not saved.
  const int64_t start = *test::Installation().options.now;
  EXPECT_EQ(game.RunFor([&](Driver&) {
    return fmt::format("{} {}", Prefs::GetInt("Runs"), Clock::UnixSeconds() - start);
  }),
            "1 10");
}

struct BadLine {
  const char* line;
  const char* says;
};

class BadScript : public Script, public testing::WithParamInterface<BadLine> {};

TEST_P(BadScript, NamesItsLineAndItsFault) {
  // The empty first line counts too, which puts the bad line third.
  const std::string error = Play(std::string("\nwait 0.1\n") + GetParam().line);
  EXPECT_THAT(error, testing::StartsWith("line 3"));
  EXPECT_THAT(error, HasSubstr(GetParam().says));
}

INSTANTIATE_TEST_SUITE_P(
    , BadScript,
    testing::Values(BadLine{"wait", "SECONDS is missing"}, BadLine{"wait nan", "expected a number"},
                    BadLine{"wait -1", "negative"}, BadLine{"dump all", "too many"},
                    BadLine{"tap \"Open", "closing quote"}, BadLine{"tap 10,x", "expected X,Y"},
                    BadLine{"tap 600,10", "outside the window"},
                    BadLine{"tap \"Last\"", "not visible"},
                    BadLine{"until \"Gift\" 1", "not visible after 1 s"},
                    BadLine{"shot /no/such/folder.png", "cannot write"}));

}  // namespace
}  // namespace paws
