/*
 * Checks that background tasks run in order and report on the main thread, and that a very long
 * frame is cut short in scaled time but not in real time.
 */
#include "platform/core/workers.h"

#include <thread>

#include "platform/core/time.h"
#include "platform/scene/main_loop.h"
#include "support/testing.h"

namespace paws {
namespace {

TEST(ThreadedWorkers, RunInOrderOffTheMainThreadAndReportBackOnIt) {
  const std::thread::id mainThread = std::this_thread::get_id();
  // Needs no lock because the tasks run one after another and the list is read after Wait.
  std::vector<int> worked;
  std::vector<bool> failed;
  for (int task = 0; task < 3; ++task) {
    Workers::Run(
        [&, task] {
          EXPECT_NE(std::this_thread::get_id(), mainThread);
          worked.push_back(task);
          if (task == 1) throw std::runtime_error("broken");
        },
        [&](const std::exception_ptr& error) {
          EXPECT_EQ(std::this_thread::get_id(), mainThread);
          failed.push_back(error != nullptr);
        });
  }
  Workers::Wait();
  // Wait ends the work but delivers no reports; those need a frame.
  EXPECT_TRUE(failed.empty());

  test::RunFrames();
  EXPECT_THAT(worked, testing::ElementsAre(0, 1, 2));
  EXPECT_THAT(failed, testing::ElementsAre(false, true, false));
}

TEST(Time, AStallIsClippedForScaledTimeAlone) {
  Clock::Set(1000);
  Time::SetScale(0.5F);
  MainLoop::Step(30);

  // The 30 seconds are first cut to kLongestFrame and then halved by the scale.
  EXPECT_FLOAT_EQ(Time::Delta(), Time::kLongestFrame / 2);
  EXPECT_FLOAT_EQ(Time::RealDelta(), 30);
  EXPECT_EQ(Clock::UnixSeconds(), 1030);
}

}  // namespace
}  // namespace paws
