#pragma once

#include <cstddef>
#include <functional>

namespace paws {

/// How many slices `InParallel` runs at once: a few, so that the graphics driver's own threads keep
/// their processors.
size_t ParallelSlices();

/// Calls `slice` with each number below `count`, on as many threads, this one among them, and
/// returns when all have returned. What the first of them throws is thrown again here.
void InParallel(size_t count, const std::function<void(size_t)>& slice);

}  // namespace paws
