/*
 * Pins down the edge cases of the small helpers: saturating arithmetic, time texts, shuffling,
 * curve copies and the hand-over of actions to the main thread.
 */
#include <climits>
#include <set>
#include <thread>

#include "framework/helpers/curves_helper.h"
#include "framework/helpers/list_extensions.h"
#include "framework/helpers/main_thread_dispatcher.h"
#include "framework/helpers/numeric_extensions.h"
#include "framework/helpers/time_extensions.h"
#include "support/testing.h"

namespace paws {
namespace {

TEST(NumericExtensions, AppliesOperationsWithoutOverflow) {
  using enum ConsumableOperationType;
  // Results that do not fit are clamped: INT_MAX times -2 gives INT_MIN, and 1 minus INT_MIN gives
  // INT_MAX. Subtraction also stops at zero, so 3 minus 5 is 0, and dividing by zero gives 0.
  const struct {
    int from;
    ConsumableOperationType operation;
    int value, expected;
  } cases[] = {{3, Add, 2, 5},
               {3, Subtract, 5, 0},
               {3, Multiply, 4, 12},
               {7, Divide, 2, 3},
               {7, Divide, 0, 0},
               {INT_MAX, Add, 1, INT_MAX},
               {INT_MAX, Multiply, -2, INT_MIN},
               {1, Subtract, INT_MIN, INT_MAX},
               {INT_MIN, Divide, -1, INT_MAX}};
  for (const auto& [from, operation, value, expected] : cases) {
    Bindable<int> target;
    target.SetValue(from);
    NumericExtensions::ApplyOperation(target, operation, value);
    EXPECT_EQ(target.Value(), expected) << from << ' ' << EnumName(operation) << ' ' << value;
  }
}

TEST(TimeExtensions, FormatsCountdownsAndLengths) {
  using TimeExtensions::FormatTime;
  // The argument type picks the format: float and int64_t give a clock, int gives units with the
  // zero ones left out. Fractions are dropped, so 3725.9 is 1 hour, 2 minutes and 5 seconds.
  EXPECT_EQ(FormatTime(3725.9F), "01:02:05");
  EXPECT_EQ(FormatTime(int64_t{65}), "01:05");
  // 90,000 seconds are 25 hours; the clock drops whole days and shows the one hour left.
  EXPECT_EQ(FormatTime(int64_t{90'000}), "01:00:00");
  EXPECT_EQ(FormatTime(-2.0F), "00:00");
  EXPECT_EQ(FormatTime(3725), "1h2m5s");
  EXPECT_EQ(FormatTime(60), "1m");
  EXPECT_EQ(FormatTime(0), "");
}

TEST(ListExtensions, ReachesEveryOrder) {
  std::set<std::vector<int>> orders;
  // Three items have six orders. If they are equally likely, 200 draws miss one with a chance of
  // about 1 in 10^15.
  for (int i = 0; i < 200; ++i) orders.insert(ListExtensions::GenerateShuffledArray(3));
  EXPECT_EQ(orders.size(), 6);
  EXPECT_TRUE(ListExtensions::GenerateShuffledArray(0).empty());
}

TEST(CurvesHelper, RaisesTheLastKeyApart) {
  const Curve raised = CurvesHelper::CopyCurveFrom({{{0, 1}, {1, 2}}}, 10, 20);
  EXPECT_EQ(raised.Evaluate(0), 11);
  EXPECT_EQ(raised.Evaluate(1), 22);
}

TEST(ThreadedDispatcher, RunsOtherThreadsActionsInOrderWithTheNextFrame) {
  auto& dispatcher = MainThreadDispatcher::Instance();
  std::string order;
  std::thread([&] {
    // This action queues "d" while the queue is being run, so it lands behind "b" and "c", which
    // were already waiting.
    dispatcher.RunOnMainThread([&] { dispatcher.Enqueue([&] { order += "d"; }); });
    dispatcher.RunOnMainThread([&] { order += "b"; });
    dispatcher.RunOnMainThread([&] { order += "c"; });
  }).join();
  // On the main thread the action runs at once, ahead of those queued earlier.
  dispatcher.RunOnMainThread([&] { order += "a"; });
  EXPECT_EQ(order, "a");
  test::RunFrames();
  EXPECT_EQ(order, "abcd");
}

}  // namespace
}  // namespace paws
