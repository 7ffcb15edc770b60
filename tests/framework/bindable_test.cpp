/*
 * Checks when a Bindable tells its listeners of a change and which values they hear. The fixture
 * subscribes two methods that append to one string, so calls, their order and their arguments can
 * be compared in a single look.
 */
#include "framework/bindable.h"

#include <cmath>

#include <fmt/format.h>

#include "support/testing.h"

namespace paws {
namespace {

class BindableTest : public testing::Test {
 public:
  void OnFromTo(int from, int to) { heard += fmt::format("{}>{} ", from, to); }
  void OnTo(int to) { heard += fmt::format("{} ", to); }

 protected:
  BindableTest() {
    // Set before anyone subscribes; the true then makes each new listener hear the current state
    // at once, as "3 " and "0>3 ".
    value.SetValue(3);
    value.Subscribe(this, &BindableTest::OnTo, true);
    value.Subscribe(this, &BindableTest::OnFromTo, true);
  }
  void Leave() { value.Unsubscribe(this, &BindableTest::OnFromTo); }

  Bindable<int> value;
  std::string heard;
};

TEST_F(BindableTest, AnnouncesOnlyRealChanges) {
  value.SetValue(3);
  value.SetValue(7);
  // Nobody hears the silent 8, and writing 8 again is no change.
  value.SetValueSilently(8);
  value.SetValue(8);
  Leave();
  value.SetValue(9);
  EXPECT_EQ(heard, "3 0>3 3>7 7 9 ");

  Bindable<float> number;
  number.SetValue(NAN);
  number.changedToEvent.Add([](float) { ADD_FAILURE(); });
  // NaN differs even from itself, so a plain comparison would announce this.
  number.SetValue(NAN);
}

TEST_F(BindableTest, AnnouncesTheLastHeldWriteOnRelease) {
  heard.clear();
  value.Hold();
  value.SetValue(4);
  value.SetValue(5);
  EXPECT_EQ(heard, "");
  value.Release();
  value.Release();
  // The earlier value is the held 4, not the 3 last announced, and the second release adds
  // nothing.
  EXPECT_EQ(heard, "4>5 5 ");
}

TEST(Bindable, NoListenerIsLeftWithAStaleValue) {
  Bindable<int> value;
  int shown = 0;
  // Writes during the announcement of 1. The nested write of 2 ends the recursion, being no change
  // the second time, and the 1 must not reach the second listener last.
  value.changedToEvent.Add([&](int) { value.SetValue(2); });
  value.changedToEvent.Add([&](int to) { shown = to; });
  value.SetValue(1);
  EXPECT_EQ(shown, 2);
}

}  // namespace
}  // namespace paws
