/*
 * Drives a real window on a virtual desktop with xdotool and watches the effect inside the running
 * main loop. A table pairs each command with the condition it must bring about; a listener on the
 * Layout stage sends one command, waits over later frames until its condition holds, then moves
 * on. The loop ends after the last step or when a step runs out of time.
 */
#include "platform/host/display.h"

#include "platform/core/time.h"
#include "platform/render/screen.h"
#include "platform/scene/main_loop.h"
#include "platform/scene/scenes.h"
#include "platform/services/device.h"
#include "platform/ui/inspection.h"
#include "platform/ui/joystick.h"
#include "support/child_process.h"
#include "support/testing.h"

namespace paws {
namespace {

SceneObject& Named(std::string_view name) { return *Scenes::FindObject(name); }

std::string MoveTo(std::string_view name) {
  const glm::ivec2 point = Screen::ToWindow(Inspection::TapPoint(Named(name)).value());
  // The %1 stands for the first window that the xdotool search before it found.
  return fmt::format("mousemove --window %1 {} {}", point.x, point.y);
}

TEST(Display, ARealWindowPassesOnTheMouseTheKeysItsSizeAndBeingHidden) {
  constexpr double kPatience = 30;
  const test::VirtualDesktop desktop;
  Display display = Display::OpenWindow("Playground", std::nullopt);
  Scenes::Load("Playground");
  test::RunFrames(2);
  bool shown = true;
  Device::OnForegroundChanged().Add([&](bool now) { shown = now; });

  const auto stick = [] { return Named("Stick").Require<Joystick>().Input(); };
  const auto always = [](const char* words) { return [words] { return std::string(words); }; };
  // The command is a function because MoveTo must work out its point when the step is due: the
  // window has been resized by then, and the tap point of a row or button depends on the layout.
  const struct Step {
    std::function<std::string()> xdotool;
    std::function<bool()> outcome;
  } steps[] = {
      {always("windowfocus --sync mousemove --window %1 5 5 keydown --window 0 d"),
       [&] { return stick() == Vec2(1, 0); }},
      {always("keyup --window 0 d keydown --window 0 Up"), [&] { return stick() == Vec2(0, 1); }},
      {always("keyup --window 0 Up"), [&] { return stick() == Vec2(0); }},
      {always("windowmove 0 0 windowsize 1200 800"),
       [] { return Screen::Size() == glm::ivec2(600, 800); }},
      {[] { return MoveTo("Row1") + " click --window 0 --repeat 8 --delay 10 5"; },
       [] { return Inspection::IsVisible(Named("Row5")); }},
      {[] { return MoveTo("Opener") + " click --window 0 1"; },
       [] { return Named("Gift").ActiveSelf(); }},
      {always("windowunmap"), [&] { return !shown; }},
      {always("windowmap"), [&] { return shown; }},
  };

  const Step* step = steps;
  // Empty means that the current step has yet to be sent. After a timeout it still holds the
  // command, which the failure message prints.
  std::string sent;
  double deadline = 0;
  MainLoop::At(Stage::Layout).Add([&] {
    // After the last step the pointer is past the end of the table, so it must not be read if
    // another frame runs before the loop stops.
    if (MainLoop::IsQuitRequested()) return;
    if (sent.empty()) {
      sent = step->xdotool();
      test::ChildProcess("xdotool search --name Playground " + sent).Wait();
      // Starts afresh with each command, so a slow step takes no time from the next.
      deadline = Time::RealNow() + kPatience;
    } else if (step->outcome()) {
      sent.clear();
      ++step;
    }
    if (step == std::end(steps) || Time::RealNow() > deadline) MainLoop::RequestQuit();
  });
  display.RunUntilQuit();
  EXPECT_EQ(step, std::end(steps)) << "nothing came of: " << sent;
}

}  // namespace
}  // namespace paws
