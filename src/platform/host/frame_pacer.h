#pragma once

#include <chrono>

namespace paws {

/// Holds the game to 60 frames a second, whatever the screen's own rate.
class FramePacer {
 public:
  /// Sleeps until the next frame is due, and returns the seconds since the last one began.
  double NextFrame();

 private:
  using Seconds = std::chrono::duration<double>;

  /// Goes on while the computer sleeps, as the game's real-time countdowns must.
  static Seconds Now();

  Seconds _lastStart = Now();
  Seconds _due = _lastStart;
};

}  // namespace paws
