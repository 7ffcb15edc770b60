#pragma once

// What every test can count on: the types are registered, resources come from tests/fixtures and
// then from the game's assets, randomness is seeded, workers run in lockstep, an exception that
// leaves a callback fails the test, and the scenes are destroyed in an orderly quit at its end.

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>

#include "platform/core/log.h"
#include "platform/scene/component.h"

namespace paws::test {

/// Under the sanitizers a frame takes many times longer, so the longest plays are cut short there.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
inline constexpr bool kIsSanitized = true;
#else
inline constexpr bool kIsSanitized = false;
#endif

/// How often a test of endurance repeats itself: `full` times if PAWS_FULL_SIZE is set.
int Size(int modest, int full);

/// Runs frames of 1/60 s.
void RunFrames(int count = 1);
void RunSeconds(double seconds);

/// A copy of the object that `json` describes, as a template file would.
SceneObject& Build(std::string_view json, SceneObject* parent = nullptr);

/// Collects the log while it lives.
class LogCapture {
 public:
  LogCapture();

  /// How many lines of that level hold `text`.
  int Count(LogLevel level, std::string_view text = {}) const;

 private:
  mutable std::mutex _mutex;
  std::vector<std::pair<LogLevel, std::string>> _lines;
  Log::Observer _observer;
};

/// Collects the paths of the clips that start while it lives, effects and tunes alike.
class PlayedClips {
 public:
  PlayedClips();
  ~PlayedClips();
  PlayedClips(const PlayedClips&) = delete;
  PlayedClips& operator=(const PlayedClips&) = delete;

  const std::vector<std::string>& Paths() const { return _paths; }

 private:
  std::vector<std::string> _paths;
};

/// While one lives, an exception that leaves a callback does not fail the test.
class ExpectExceptions : public LogCapture {
 public:
  ExpectExceptions() { ++_alive; }
  ~ExpectExceptions() { --_alive; }
  static bool Any() { return _alive > 0; }

 private:
  static inline int _alive = 0;
};

}  // namespace paws::test
