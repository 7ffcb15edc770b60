#pragma once

#include "clinic/progression/achievements/achievement_panel.h"

namespace paws::clinic {

/// Tables bought and rooms opened.
class AchivementManager final : public CounterAchievementPanel {
 public:
  static void Describe(Schema<AchivementManager>& schema);
  AchivementManager();
};

/// Nurses hired with money.
class AssistantAchievementManager final : public CounterAchievementPanel {
 public:
  static void Describe(Schema<AssistantAchievementManager>& schema);
  AssistantAchievementManager();
};

/// Patients brought by the ambulance.
class EmergencyAchivements final : public CounterAchievementPanel {
 public:
  static void Describe(Schema<EmergencyAchivements>& schema);
  /// The one created last, or null.
  static EmergencyAchivements* Instance();
  EmergencyAchivements();

 private:
  void OnCreated() override;
};

/// Speed and strength stages bought with money.
class SpeedUpgardeAchievement final : public CounterAchievementPanel {
 public:
  static void Describe(Schema<SpeedUpgardeAchievement>& schema);
  SpeedUpgardeAchievement();
};

/// Minutes played in one run. A mark once passed stays stored.
class TimeAchivement final : public CounterAchievementPanel {
 public:
  static void Describe(Schema<TimeAchivement>& schema);
  TimeAchivement();

  /// Counts from nothing again.
  void StartTimeAchivement();

 private:
  void OnStarted() override { StartTimeAchivement(); }
  void OnUpdate() override;

  double _played = 0;  // scaled seconds
  size_t _nextMark = 0;
};

}  // namespace paws::clinic
