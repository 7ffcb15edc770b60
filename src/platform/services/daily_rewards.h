#pragma once

#include <cstdint>

namespace paws {

/// Keeps the place in a calendar of gifts, one a day, which starts over after its last.
class IDailyRewards {
 public:
  struct State {
    /// The next to be claimed, from 1.
    int day = 1;
    int64_t secondsToWait = 0;

    bool IsAvailable() const { return secondsToWait == 0; }
  };

  virtual ~IDailyRewards() = default;

  virtual State Check(int dayCount) = 0;
  /// Stores that `day` was claimed just now.
  virtual void StoreClaim(int day) = 0;
};

}  // namespace paws
