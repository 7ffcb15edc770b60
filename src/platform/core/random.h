#pragma once

#include <cstdint>
#include <iterator>

namespace paws {

/// The one source of randomness. A worker task has a stream of its own, seeded from the main one.
class Random {
 public:
  static void Seed(uint64_t seed);
  static uint64_t Bits();

  /// From `min` up to but not including `end`; `min` when that range is empty.
  static int Range(int min, int end);
  static float Range(float min, float max);

  /// One element of a list that is not empty.
  template <class List>
  static decltype(auto) Pick(List& list) {
    return list.at(Range(0, static_cast<int>(std::size(list))));
  }
};

}  // namespace paws
