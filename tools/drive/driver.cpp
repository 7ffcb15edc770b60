/*
 * Plays the game through its one pointer, frame by frame, so the game advances only when a method
 * here runs frames. Taps, drags and the joystick share that pointer, which is why a tap or a drag
 * first lets go of the stick. Step runs the frame and notices a quit; the waiting methods are
 * loops around it. Once the run is gone, Step and the input methods that check for it throw.
 */
#include "drive/driver.h"

#include <cmath>

#include <fmt/format.h>

#include "drive/active_objects.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/core/workers.h"
#include "platform/host/process.h"
#include "platform/render/raster/bitmap.h"
#include "platform/render/screen.h"
#include "platform/scene/main_loop.h"
#include "platform/ui/canvas.h"
#include "platform/ui/joystick.h"
#include "platform/ui/pointer.h"

namespace paws {
namespace {

constexpr int kDragFrames = 15;  // too long to be taken for a tap

// Rounds to whole frames: 1.5 s gives 90, and less than half a frame gives 0, which makes Wait
// return at once.
int64_t Frames(double seconds) { return std::llround(seconds / MainLoop::kFrameSeconds); }

/// A place where a press reaches the joystick, the nearer to where a thumb rests the better.
std::optional<Vec2> FreeSpotOn(const Joystick& joystick) {
  if (!joystick.IsActiveAndEnabled() || !joystick.AcceptsTaps()) return std::nullopt;
  // Goes row by row: on a 1000 by 2000 screen it tries (500, 400), (300, 400) and (700, 400), then
  // (500, 700). A spot counts only if the pointer would hit the joystick's own object there.
  for (const float y : {0.2F, 0.35F, 0.5F, 0.1F, 0.7F}) {
    for (const float x : {0.5F, 0.3F, 0.7F}) {
      const Vec2 point = Vec2(x, y) * Vec2(Screen::Size());
      if (Pointer::TargetAt(point) == &joystick.Object()) return point;
    }
  }
  return std::nullopt;
}

}  // namespace

Driver::Driver(const DriverOptions& options) {
  Screen::SetWindowSize(options.size);
  Random::Seed(options.seed);
  Clock::Set(options.now.value_or(Clock::UnixSeconds()));
  Workers::SetLockstep(true);
  // This boots the game, so the window size, seed, clock and lockstep have to be set before it.
  _run.emplace(options.run);
  Step();
}

void Driver::RequireRunning() const {
  if (HasQuit()) throw DriveError("the game has quit");
}

void Driver::Step() {
  RequireRunning();
  MainLoop::Step();
  if (MainLoop::IsQuitRequested() || Process::WasAskedToStop()) Quit();
}

void Driver::Wait(double seconds) {
  // A quit ends this wait quietly, whereas in WaitFor the next Step throws.
  for (int64_t left = Frames(seconds); left > 0 && !HasQuit(); --left) Step();
}

bool Driver::WaitFor(const std::function<bool()>& holds, double seconds) {
  // The condition is asked before the first frame and again after the last, so 0 seconds checks it
  // once and runs nothing.
  for (int64_t left = Frames(seconds); !holds(); --left) {
    if (left <= 0) return false;
    Step();
  }
  return true;
}

void Driver::Until(const Target& target, double seconds) {
  if (WaitFor([&] { return target.IsReady(); }, seconds)) return;
  throw DriveError(
      fmt::format("{} is {} after {} s", target.Describe(),
                  target.Find() != nullptr ? "still covered or disabled" : "not visible", seconds));
}

void Driver::Tap(const Target& target) {
  RequireRunning();
  ReleaseStick();
  const Vec2 point = target.ScreenPoint();
  if (!target.IsReady())
    Log::Warning("Tapping {}, which is covered or disabled", target.Describe());
  Pointer::Press(point);
  Wait(MainLoop::kFrameSeconds);
  Pointer::Release(point);
  Wait(MainLoop::kFrameSeconds);
}

void Driver::TapWhenReady(const Target& target, double seconds) {
  Until(target, seconds);
  Tap(target);
}

void Driver::Drag(const Target& from, const Target& to) {
  RequireRunning();
  ReleaseStick();
  // Both ends are fixed before the press, so a target that moves during the drag is not followed.
  const Vec2 start = from.ScreenPoint();
  const Vec2 end = to.ScreenPoint();
  Pointer::Press(start);
  Wait(MainLoop::kFrameSeconds);
  for (int frame = 1; frame <= kDragFrames; ++frame) {
    // Frame 3 of 15 is a fifth of the way, and frame 15 lands on the end itself.
    Pointer::Move(glm::mix(start, end, static_cast<float>(frame) / kDragFrames));
    Wait(MainLoop::kFrameSeconds);
  }
  Pointer::Release(end);
  Wait(MainLoop::kFrameSeconds);
}

void Driver::Stick(Vec2 direction, double seconds) {
  RequireRunning();
  if (!TryPushStick(direction)) throw DriveError("no joystick can be touched");
  Wait(seconds);
  ReleaseStick();
  Wait(MainLoop::kFrameSeconds);
}

bool Driver::TryPushStick(Vec2 direction) {
  if (!_heldStick || !_heldStick->IsTouched()) {
    // Drops a stale hold, so that _heldStick is null below unless the search finds a joystick.
    ReleaseStick();
    for (const SceneObject* object : ActiveObjects()) {
      auto* joystick = object->Get<Joystick>();
      const std::optional<Vec2> spot = joystick != nullptr ? FreeSpotOn(*joystick) : std::nullopt;
      if (!spot) continue;
      _heldStick = joystick;
      _stickCentre = *spot;
      Pointer::Press(*spot);
      // Past the threshold of a drag first, so that even a light push counts.
      Pointer::Move(*spot + Vec2(0, 2 * Pointer::kDragThreshold * Canvas::ScreenScale()));
      break;
    }
    if (!_heldStick) return false;
  }
  const float unit = Canvas::RootOf(_heldStick->Object())->UnitPixels();
  // The radius is in canvas units: with a radius of 100 and 2 pixels to the unit, a direction of
  // (0.5, 0) puts the pointer 100 pixels to the right of the centre.
  Pointer::Move(_stickCentre + direction * _heldStick->Radius() * unit);
  return true;
}

void Driver::ReleaseStick() {
  _heldStick = nullptr;
  // Lets go of whatever the pointer holds, not just of a joystick.
  if (Pointer::IsPressed()) Pointer::Release(Pointer::Position());
}

void Driver::Shot(const std::filesystem::path& file) { Offscreen().Capture().SavePng(file); }

Display& Driver::Offscreen() {
  RequireRunning();
  if (!_display) _display.emplace(Display::OpenOffscreen(Screen::WindowSize()));
  return *_display;
}

}  // namespace paws
