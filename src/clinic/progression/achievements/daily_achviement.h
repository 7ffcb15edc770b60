#pragma once

#include "clinic/progression/achievements/achievement_panel.h"

namespace paws::clinic {

/// Seven days of curing twenty dogs. One run of the game offers at most one of them.
class DailyAchviement final : public AchievementPanel {
 public:
  static void Describe(Schema<DailyAchviement>& schema);

  void Refresh() override;

 private:
  void OnCreated() override;
  void OnUpdate() override;
  void RewardClaimed();

  float _claimCooldown = 24;  // hours
  Ref<AchievementHeading> _heading;
  std::vector<Ref<AchievementRow>> _days;
  bool _wasOffered = false;
  bool _isOnOffer = false;
};

}  // namespace paws::clinic
