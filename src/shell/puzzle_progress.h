#pragma once

#include <algorithm>

#include "merge/model/saves/game_save_service.h"
#include "platform/storage/prefs.h"

namespace paws::shell {

/// The two stored keys by which the menu and the clinic know how far the puzzle has come.
struct PuzzleProgress {
  static constexpr const char* kLevelKey = "LevelNo";
  static constexpr const char* kTutorialKey = "Tutorial";
  static constexpr int kLevelCount = 21;

  /// The order level being played, from 0. After the last comes the first again.
  static int Level() { return std::clamp(Prefs::GetInt(kLevelKey), 0, kLevelCount - 1); }
  static bool IsTutorialDone() { return Prefs::GetInt(kTutorialKey) == 1; }
  static void FinishTutorial() { Prefs::SetInt(kTutorialKey, 1); }

  /// Has a key reach the disk only in one step with the puzzle's files, for a change that the
  /// two share. `IGameSaveService::Flush` then writes them.
  static void TieToPuzzle(std::string_view key) {
    Prefs::Tie(key, merge::IGameSaveService::kPartner);
  }

  /// The tutorial ends a moment after its level does; this makes up for a quit in between.
  static void CatchUpTutorial() {
    if (Level() > 0) FinishTutorial();
  }
};

}  // namespace paws::shell
