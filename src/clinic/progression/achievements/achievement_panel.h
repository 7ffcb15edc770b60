#pragma once

#include <vector>

#include "clinic/progression/achievements/achievement.h"
#include "clinic/progression/panels/tab_strip.h"

namespace paws::clinic {

class AchievementHeading;
class AchievementRow;

/// Fills one page of the achievements window. It lives outside that window, so that it goes on
/// counting while the window is shut.
class AchievementPanel : public Component {
 public:
  static void Describe(Schema<AchievementPanel>& schema);

  /// Checks every row against the key-value store.
  virtual void Refresh() = 0;

 protected:
  AchievementHeading& AddHeading(std::string_view title) const;
  AchievementRow& AddRow() const;
  /// Call it once the claim is stored: both are then written at once.
  static void Pay(int reward);

 private:
  Ref<SceneObject> _list;
};

/// A panel whose rows each watch a stored counter.
class CounterAchievementPanel : public AchievementPanel {
 public:
  void Refresh() final;

 protected:
  explicit CounterAchievementPanel(std::vector<AchievementTrack> tracks);

  void OnCreated() override;

 private:
  struct Section {
    AchievementTrack track;
    Ref<AchievementHeading> heading;
    std::vector<Ref<AchievementRow>> rows;
  };

  static void CheckRows(const Section& section);
  static void Claim(const Section& section, int index);

  std::vector<Section> _sections;
};

/// The window whose tabs hold the panels. It has them check their rows whenever it opens.
class AchievementsWindow final : public Component {
 public:
  static void Describe(Schema<AchievementsWindow>& schema);

  void ShowTab(int index);

 private:
  void OnEnabled() override { ShowTab(_currentTab); }

  TabStrip _tabs;
  /// One for each tab.
  std::vector<Ref<AchievementPanel>> _panels;
  int _currentTab = 0;
};

}  // namespace paws::clinic
