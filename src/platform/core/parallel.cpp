#include "platform/core/parallel.h"

#include <algorithm>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace paws {

size_t ParallelSlices() {
  constexpr size_t kMost = 4;
  static const size_t slices =
      std::clamp<size_t>(std::thread::hardware_concurrency() / 2, 1, kMost);
  return slices;
}

// The threads last for one call, so that nothing is left running between frames: an idle process
// can be forked and can exit.
void InParallel(size_t count, const std::function<void(size_t)>& slice) {
  std::exception_ptr first;
  std::mutex firstMutex;
  const auto run = [&](size_t index) {
    try {
      slice(index);
    } catch (...) {
      const std::lock_guard lock(firstMutex);
      if (!first) first = std::current_exception();
    }
  };
  {
    std::vector<std::jthread> others;
    others.reserve(count > 0 ? count - 1 : 0);
    for (size_t index = 1; index < count; ++index) others.emplace_back(run, index);
    if (count > 0) run(0);
  }
  if (first) std::rethrow_exception(first);
}

}  // namespace paws
