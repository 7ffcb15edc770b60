#pragma once

#include <cstdint>

namespace paws {

/// Frame time, in seconds. It moves only with `MainLoop::Step`.
class Time {
 public:
  static constexpr float kFixedStep = 0.02F;
  /// The most that one frame advances scaled time, however long it stalled.
  static constexpr float kLongestFrame = 1.0F / 3.0F;

  /// Scaled length of this frame; `kFixedStep` during a fixed step.
  static float Delta() { return _delta; }
  static float RealDelta() { return _realDelta; }
  /// Scaled time since start-up.
  static double Now() { return _now; }
  static double RealNow() { return _realNow; }
  static int64_t Frame() { return _frame; }

  static float Scale() { return _scale; }
  /// 0 pauses scaled time. Takes effect with the next frame.
  static void SetScale(float scale) { _scale = scale; }

 private:
  friend class MainLoop;

  static inline float _delta = 0;
  static inline float _realDelta = 0;
  static inline double _now = 0;
  static inline double _realNow = 0;
  static inline int64_t _frame = 0;
  static inline float _scale = 1;
};

/// The UTC clock. Safe on any thread.
class Clock {
 public:
  /// Whole seconds since the Unix epoch.
  static int64_t UnixSeconds();

  /// Leaves the system's clock: from now on this one advances with the frames' real time.
  static void Set(int64_t unixSeconds);
  /// Moves the clock, either way.
  static void Shift(double seconds);

 private:
  friend class MainLoop;
  static void Advance(double seconds);
};

}  // namespace paws
