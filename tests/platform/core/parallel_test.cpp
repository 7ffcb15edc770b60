/*
 * Runs a function over numbered slices and checks which thread took them, how errors come back and
 * what zero slices do. The arrays have one element per slice, so the threads do not write to the
 * same place.
 */
#include "platform/core/parallel.h"

#include <atomic>
#include <stdexcept>
#include <thread>

#include "support/testing.h"

namespace paws {
namespace {

TEST(ThreadedInParallel, RunsEverySliceOnceAndWaitsForAllBeforeThrowing) {
  constexpr size_t kSlices = 4;
  std::array<std::atomic<int>, kSlices> runs{};
  std::array<std::thread::id, kSlices> threads{};
  InParallel(kSlices, [&](size_t slice) {
    ++runs.at(slice);
    threads.at(slice) = std::this_thread::get_id();
  });
  for (const auto& count : runs) EXPECT_EQ(count, 1);
  EXPECT_EQ(threads[0], std::this_thread::get_id()) << "the caller takes a slice itself";
  EXPECT_NE(threads[1], threads[0]);

  std::atomic<int> finished = 0;
  EXPECT_THROW(InParallel(kSlices,
                          [&](size_t slice) {
                            if (slice == 2) throw std::runtime_error("broken");
                            ++finished;
                          }),
               std::runtime_error);
  // Slices 0, 1 and 3 must be through although slice 2 threw; an early return could leave the
  // count lower.
  EXPECT_EQ(finished, 3);
  EXPECT_NO_THROW(InParallel(0, [](size_t) { throw std::logic_error("no slices, no calls"); }));
}

}  // namespace
}  // namespace paws
