#pragma once

#include "shell/scenes/scene_object_singleton.h"

namespace paws::shell {

/// The link through which the puzzle pays the clinic.
class EnvironmentManager final : public SceneObjectSingleton<EnvironmentManager> {
 public:
  /// Raised with the money that a completed puzzle level earns.
  Event<int>& OnMoneyRewardZone1() { return _onMoneyRewardZone1; }

 private:
  Event<int> _onMoneyRewardZone1;
};

}  // namespace paws::shell
