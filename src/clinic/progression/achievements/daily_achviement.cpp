/*
 * Runs a track of seven daily goals whose state lives partly in stored values and partly in two
 * flags. The update puts the current day on offer once enough dogs are cured, the claim uses up
 * that offer and moves the stored day on, and the refresh redraws every row from both.
 */
#include "clinic/progression/achievements/daily_achviement.h"

#include <fmt/core.h>

#include "clinic/progression/achievements/achievement_views.h"
#include "clinic/progression/achievements/counter_keys.h"
#include "clinic/world/game/save_controller.h"
#include "platform/content/schema.h"
#include "platform/core/time.h"
#include "platform/storage/prefs.h"

namespace paws::clinic {
namespace {

constexpr std::string_view kDayKey = "DayIndex";
constexpr std::string_view kWindowStartKey = "LastClaimTime";
constexpr int kDays = 7;
/// The tick comes as soon as the last day is the one left.
constexpr int kCompleteAtDay = 6;
constexpr int kDogsADay = 20;
constexpr int kReward = 100;
constexpr double kSecondsAnHour = 3600;

}  // namespace

void DailyAchviement::Describe(Schema<DailyAchviement>& schema) {
  schema.Extends<AchievementPanel>();
  schema.Field("claimCooldown", &DailyAchviement::_claimCooldown).Positive();
}

void DailyAchviement::Refresh() {
  using enum AchievementRow::State;
  // The stored day is both the number of days claimed and the zero-based index of the current one.
  // With 2 stored, rows 0 and 1 are claimed, row 2 is claimable if on offer, and the rest are
  // locked.
  const int today = Prefs::GetInt(kDayKey);
  _heading->ShowProgress(today, kDays);
  _heading->ShowComplete(today >= kCompleteAtDay);
  for (int day = 0; day < kDays; ++day) {
    const auto state = day < today ? Claimed : day == today && _isOnOffer ? Claimable : Locked;
    _days[day]->Show(state, day == today ? Prefs::GetInt(CounterKeys::kDogsCured) : 0, kDogsADay);
  }
}

void DailyAchviement::OnCreated() {
  _heading = &AddHeading("One for each visit");
  for (int day = 1; day <= kDays; ++day) {
    _days.emplace_back(&AddRow())->Initialise(fmt::format("Day {}: cure {} dogs", day, kDogsADay),
                                              "🐶", kReward,
                                              {this, &DailyAchviement::RewardClaimed});
  }
  Refresh();
}

void DailyAchviement::OnUpdate() {
  const int64_t now = Clock::UnixSeconds();
  const std::optional<int64_t> start = Prefs::GetDate(kWindowStartKey);
  if (!start || static_cast<double>(now - *start) >= _claimCooldown * kSecondsAnHour) {
    Prefs::SetDate(kWindowStartKey, now);
  }
  // The flag is never reset here, so a claim does not open a second offer in the same run. A
  // stored day of 7 means that every row is claimed and none is left to offer.
  if (_wasOffered || Prefs::GetInt(CounterKeys::kDogsCured) < kDogsADay ||
      Prefs::GetInt(kDayKey) >= kDays)
    return;
  _wasOffered = true;
  _isOnOffer = true;
  Refresh();
}

void DailyAchviement::RewardClaimed() {
  // Takes the offer back before anything is paid, so a second click, or a click on another row,
  // does nothing.
  if (!std::exchange(_isOnOffer, false)) return;
  // The claim and its pay reach the disk in one step.
  SaveController::TieKey(kDayKey);
  SaveController::TieKey(CounterKeys::kDogsCured);
  Prefs::AddInt(kDayKey, 1);
  // The count starts again from zero and any surplus is dropped: 27 cured dogs leave 0 for the
  // next day, not 7.
  Prefs::SetInt(CounterKeys::kDogsCured, 0);
  Pay(kReward);
  Refresh();
}

}  // namespace paws::clinic
