/*
 * Builds a page of achievements from tracks, keeps its rows in step with the key-value store and
 * pays the reward when a row is claimed. A CounterAchievementPanel gets its tracks in the
 * constructor, creates the headings and rows in OnCreated, and then refreshes them. From there on
 * the store decides: Refresh and Claim both read it again before they change a row.
 * AchievementsWindow selects a tab and refreshes the panel that belongs to it.
 */
#include "clinic/progression/achievements/achievement_panel.h"

#include "clinic/progression/achievements/achievement_views.h"
#include "clinic/world/game/save_controller.h"
#include "clinic/world/money/currencies_controller.h"
#include "platform/content/schema.h"
#include "platform/storage/prefs.h"

namespace paws::clinic {

void AchievementPanel::Describe(Schema<AchievementPanel>& schema) {
  schema.Field("list", &AchievementPanel::_list).Required();
}

AchievementHeading& AchievementPanel::AddHeading(std::string_view title) const {
  auto& heading = Template::Load("Prefabs/Clinic/Panels/AchievementHeading")
                      .Instantiate<AchievementHeading>(_list);
  heading.Initialise(title);
  return heading;
}

AchievementRow& AchievementPanel::AddRow() const {
  return Template::Load("Prefabs/Clinic/Panels/AchievementRow").Instantiate<AchievementRow>(_list);
}

// Written at once, with the claim's keys tied to it.
void AchievementPanel::Pay(int reward) { CurrenciesController::Add(CurrencyType::Money, reward); }

CounterAchievementPanel::CounterAchievementPanel(std::vector<AchievementTrack> tracks) {
  // The heading and rows stay empty until OnCreated makes them.
  for (AchievementTrack& track : tracks) _sections.push_back({std::move(track), {}, {}});
}

void CounterAchievementPanel::Refresh() {
  for (const Section& section : _sections) {
    CheckRows(section);
    // A track without a progress key still has its rows checked; just the fraction in its heading
    // is left out.
    if (section.track.progressKey.empty()) continue;
    section.heading->ShowProgress(Prefs::GetInt(section.track.progressKey),
                                  static_cast<int>(section.rows.size()));
  }
}

void CounterAchievementPanel::OnCreated() {
  for (Section& section : _sections) {
    section.heading = &AddHeading(section.track.title);
    for (const Achievement& achievement : section.track.rows) {
      // Taken before the row is added, so the first row gets 0. The same index finds the
      // achievement in track.rows, so both vectors must keep the same order.
      const int index = static_cast<int>(section.rows.size());
      AchievementRow& row = *section.rows.emplace_back(&AddRow());
      // The handler holds a reference to the section, so _sections must not gain or lose entries
      // from here on. The index is copied, because the variable ends with this pass of the loop.
      row.Initialise(achievement.title, section.track.icon, achievement.reward,
                     {this, [&section, index] { Claim(section, index); }});
    }
  }
  Refresh();
}

void CounterAchievementPanel::CheckRows(const Section& section) {
  using enum AchievementRow::State;
  const AchievementTrack& track = section.track;
  for (size_t i = 0; i < section.rows.size(); ++i) {
    const Achievement& goal = track.rows[i];
    // Claimed is tested first, so a collected reward stays that way even if its counter is below
    // the goal. For an unclaimed goal of 5, a count of 4 gives Locked and 5 gives Claimable.
    const auto state = goal.IsClaimed() ? Claimed : goal.IsReached() ? Claimable : Locked;
    section.rows[i]->Show(state, goal.Count(), goal.threshold);
  }
  // With 3 rows, the stored value has to be 3 or more. A track without a complete key is never
  // shown as complete.
  section.heading->ShowComplete(!track.completeKey.empty() &&
                                Prefs::GetInt(track.completeKey) >= std::ssize(track.rows));
}

void CounterAchievementPanel::Claim(const Section& section, int index) {
  const AchievementTrack& track = section.track;
  const Achievement& goal = track.rows[index];
  // The store is asked again instead of trusting what the row shows, so a second call for the same
  // reward ends here without paying.
  if (goal.IsClaimed() || !goal.IsReached()) return;
  // The claim and its pay reach the disk in one step, so that neither is lost nor paid twice.
  SaveController::TieKey(goal.claimedKey);
  goal.MarkClaimed();
  if (!track.indexKey.empty()) {
    SaveController::TieKey(track.indexKey);
    // Rows count from 0 but the stored number from 1: claiming the third row writes 3, even if the
    // second is still unclaimed.
    Prefs::SetInt(track.indexKey, index + 1);
  }
  Pay(goal.reward);
  // The whole section is checked again, because the claim changes this row and may also bear on
  // the heading's complete mark.
  CheckRows(section);
  if (!track.progressKey.empty()) {
    section.heading->ShowProgress(index + 1, static_cast<int>(track.rows.size()));
  }
}

void AchievementsWindow::Describe(Schema<AchievementsWindow>& schema) {
  schema.Field("tabs", &AchievementsWindow::_tabs).Required();
  schema.Field("panels", &AchievementsWindow::_panels).Required();
  // ShowTab uses one index for both lists, so with a panel too few, the index of a valid tab would
  // run past the end of _panels.
  schema.Check([](const auto& window) { return window._panels.size() == window._tabs.tabs.size(); },
               "there must be one panel for each tab");
  schema.Operation("ShowTab", &AchievementsWindow::ShowTab);
}

void AchievementsWindow::ShowTab(int index) {
  _tabs.Select(index);
  // Remembered so that OnEnabled shows the same tab when the window opens again.
  _currentTab = index;
  _panels[index]->Refresh();
}

}  // namespace paws::clinic
