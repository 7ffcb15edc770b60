#pragma once

#include "platform/storage/prefs.h"

namespace paws::shell {

/// The two stored keys by which the menu and the clinic know how far the puzzle has come.
struct PuzzleProgress {
  static constexpr const char* kLevelKey = "LevelNo";
  static constexpr const char* kTutorialKey = "Tutorial";

  /// The order level being played, from 0.
  static int Level() { return Prefs::GetInt(kLevelKey); }
  static bool IsTutorialDone() { return Prefs::GetInt(kTutorialKey) == 1; }
};

}  // namespace paws::shell
