/*
 * Runs a timer object that switches itself off, and reads off a lamp which of its delayed events
 * have fired.
 */
#include "shell/scenes/delay_scripts.h"

#include "support/testing.h"

namespace paws::shell {
namespace {

TEST(DelayScriptsTest, RaiseTheirEventsAfterTheirWaitsEvenOnceDisabled) {
  const SceneObject& root = test::Build(R"({"children": [
    {"name": "Lamp", "active": false},
    {"name": "Timer",
     "DelayScript": {"delay": 1, "delayFuction": {"target": ".", "call": "SetActive", "with": false},
                     "onDisableCall": {"target": "Lamp", "call": "SetActive", "with": true}},
     "GeneralScript": {"disablEventWait": 2,
                       "onDisbaleEvent": {"target": "Lamp", "call": "SetActive", "with": false}}}]})");
  // The checks fall at 0.9, 1.1, 2.9 and 3.2 s: Timer goes inactive at 1, lighting the lamp, and
  // its two-second wait ends at 3.
  for (const auto& [seconds, isLit] :
       {std::pair{0.9, false}, {0.2, true}, {1.8, true}, {0.3, false}}) {
    test::RunSeconds(seconds);
    EXPECT_EQ(root.Find("Lamp")->ActiveSelf(), isLit);
  }
}

}  // namespace
}  // namespace paws::shell
