#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace paws {
class Text;
class Toast;
}  // namespace paws

namespace paws::shell {

/// One day of the calendar: its gift, and how it is shown.
class DailyRewardDay final : public Component {
 public:
  static void Describe(Schema<DailyRewardDay>& schema);

  int Amount() const { return _amount; }
  /// A unit that holds "Coins" pays coins, and any other gems.
  bool PaysCoins() const { return _unit.find("Coins") != std::string::npos; }
  std::string Description() const;
  void Show(bool isClaimed, bool isReady);

 private:
  int _amount = 0;
  std::string _unit;
  Ref<Text> _label;
  Ref<SceneObject> _claimedMark;
  Ref<SceneObject> _readyMark;
};

/// The calendar of daily gifts, which pays into the pending balance. Put it on an object that is
/// active whenever its `reminder` can be seen.
class DailyRewardPanel final : public Component {
 public:
  static void Describe(Schema<DailyRewardPanel>& schema);

  void Claim();

 private:
  void OnEnabled() override { StartRoutine(KeepFresh()); }
  Routine KeepFresh();
  void Refresh();

  std::vector<Ref<DailyRewardDay>> _days;
  Ref<SceneObject> _claimButton;
  Ref<Text> _countdown;
  Ref<SceneObject> _reminder;
  Ref<Toast> _receipt;
};

}  // namespace paws::shell
