#pragma once

#include <utility>
#include <vector>

#include "platform/core/random.h"

namespace paws::shell {

struct GameUtils {
  /// The player left the clinic for the menu, and has not gone back yet.
  static inline bool isPaused = false;
  /// The advertisements that are requested once per run have been.
  static inline bool isGameStarted = false;

  template <class T>
  static void Shuffle(std::vector<T>& list) {
    for (int count = static_cast<int>(list.size()); count > 1; --count) {
      std::swap(list[Random::Range(0, count)], list[count - 1]);
    }
  }
};

}  // namespace paws::shell
