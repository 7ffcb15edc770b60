#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>

#include "app/game_run.h"
#include "drive/target.h"
#include "platform/host/display.h"

namespace paws {

class Joystick;
class Transform;

struct DriverOptions {
  RunOptions run;
  glm::ivec2 size = Display::kDefaultSize;
  uint64_t seed = 1;
  /// Where the UTC clock starts, in Unix seconds; by default at the real time.
  std::optional<int64_t> now;
};

/// Plays one run of the real game without a display, in frames of 1/60 s as fast as it can, through
/// the same pointer as a player. What it cannot do throws a `DriveError`.
class Driver {
 public:
  static constexpr double kPatience = 60;  ///< Seconds.

  /// Boots the game and runs its first frame.
  explicit Driver(const DriverOptions& options);

  /// Runs one frame. If the game asks to quit in it, it quits.
  void Step();
  void Wait(double seconds);
  /// Runs until `holds`, for at most `seconds`, and says whether it does.
  bool WaitFor(const std::function<bool()>& holds, double seconds = kPatience);
  /// Runs until the target is visible and, if it takes taps, uncovered.
  void Until(const Target& target, double seconds = kPatience);

  /// Taps where the target is, now. Whatever covers it gets the tap instead.
  void Tap(const Target& target);
  /// `Until`, and then `Tap`.
  void TapWhenReady(const Target& target, double seconds = kPatience);
  void Drag(const Target& from, const Target& to);

  /// Holds the joystick for a while, and lets go. X is right and Y up; a length of 1 is all the
  /// way.
  void Stick(Vec2 direction, double seconds);
  /// Pushes the joystick, taking hold of it if need be, and runs no frame. False when it is out of
  /// the pointer's reach.
  bool TryPushStick(Vec2 direction);
  void ReleaseStick();

  enum class Steering { Arrived, UnderWay, NoMesh, NoWay, NoJoystick };
  /// Pushes the joystick towards a place as `Walk` does, and runs no frame.
  Steering Steer(Vec3 place);
  /// Steers the player along a path to a place on the ground (X and Z), or to an object, which may
  /// move. For a place inside furniture, its edge will do.
  void Walk(Vec2 place, double seconds = kPatience);
  void Walk(SceneObject& target, double seconds = kPatience);
  /// To an object by "Name" or "Ancestor/Name"; an active one if there is one.
  void Walk(std::string_view name, double seconds = kPatience);

  /// Draws a whole frame. The first call makes the OpenGL context.
  void Draw() { Offscreen().Draw(); }
  void Shot(const std::filesystem::path& file);

  /// The orderly quit, which also happens when the driver goes.
  void Quit() { _run.reset(); }
  bool HasQuit() const { return !_run; }

 private:
  void WalkTo(const std::function<Vec3()>& goal, double seconds);
  Display& Offscreen();
  void RequireRunning() const;

  std::optional<GameRun> _run;
  std::optional<Display> _display;
  Ref<Transform> _player;
  Ref<Joystick> _heldStick;
  Vec2 _stickCentre{0};
};

}  // namespace paws
