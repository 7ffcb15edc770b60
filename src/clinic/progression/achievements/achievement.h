#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace paws::clinic {

/// A goal that pays once. All its state is in the key-value store.
struct Achievement {
  /// How `claimedKey` says that the reward has been taken.
  enum class Flag { One, FalseText };

  int Count() const;
  bool IsReached() const { return Count() >= threshold; }
  bool IsClaimed() const;
  void MarkClaimed() const;

  std::string title;
  std::string counterKey;
  int threshold = 0;
  int reward = 0;
  std::string_view claimedKey;
  Flag flag = Flag::One;
};

/// Achievements under one heading. Any of its keys may be empty.
struct AchievementTrack {
  std::string_view title;
  std::string_view icon;
  /// Shown before the slash; a track without one shows no progress.
  std::string_view progressKey;
  /// Receives the number of the row claimed last, which is not a count of claims.
  std::string_view indexKey;
  /// The track is complete once this reaches the number of rows.
  std::string_view completeKey;
  std::vector<Achievement> rows;
};

}  // namespace paws::clinic
