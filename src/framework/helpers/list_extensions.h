#pragma once

#include <numeric>
#include <utility>
#include <vector>

#include "platform/core/random.h"

namespace paws::ListExtensions {

template <class T>
void Shuffle(std::vector<T>& list) {
  for (int i = static_cast<int>(list.size()) - 1; i > 0; --i) {
    std::swap(list[i], list[Random::Range(0, i + 1)]);
  }
}

/// The numbers from 0 up to `size`, in a random order.
inline std::vector<int> GenerateShuffledArray(int size) {
  std::vector<int> numbers(size);
  std::iota(numbers.begin(), numbers.end(), 0);
  Shuffle(numbers);
  return numbers;
}

}  // namespace paws::ListExtensions
