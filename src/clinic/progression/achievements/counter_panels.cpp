/*
 * Builds fixed tables of goals and hands them to the shared counter panel when each panel is
 * constructed. A goal ties a title to a stored count, the threshold it must reach, a reward and
 * the key its claim goes by. The sitting-time panel also produces its own counts: it adds up frame
 * time, stores a 1 for each mark passed and then refreshes. The rescue panel keeps a pointer to
 * its latest instance, through which the ambulance's pay step refreshes it.
 */
#include "clinic/progression/achievements/counter_panels.h"

#include <array>

#include <fmt/core.h>

#include "clinic/progression/achievements/counter_keys.h"
#include "clinic/world/zones/zone.h"
#include "platform/content/schema.h"
#include "platform/core/time.h"
#include "platform/storage/prefs.h"

// The keys are those of players' saves: their spelling must not change.

namespace paws::clinic {
namespace {

// In ascending order, because the update loop stops at the first mark not yet reached. The time
// track needs a mark for each of its claimed keys: a sixth key there would read past the end of
// this array.
constexpr std::array kMinuteMarks{3, 9, 15, 30, 45};

Ref<EmergencyAchivements> emergencyInstance;

// Marks count from 0, so the 3-minute mark is stored under "StartingValue[0]" and the 45-minute
// one under "StartingValue[4]".
std::string MarkKey(size_t mark) { return fmt::format("StartingValue[{}]", mark); }

/// One row for each claimed key; `describe` gives the rest of row n, counted from 1.
template <class Describe>
std::vector<Achievement> Numbered(std::initializer_list<std::string_view> claimedKeys,
                                  Describe describe) {
  std::vector<Achievement> rows;
  for (const std::string_view key : claimedKeys) {
    // The size is read before the row goes in, so the first key gets n = 1 and the fourth n = 4.
    // The order of the keys therefore decides which threshold and reward each one stands for.
    rows.push_back(describe(static_cast<int>(rows.size()) + 1));
    // Set last, over whatever `describe` left there, which is why the numbered goals can omit
    // their claimed key.
    rows.back().claimedKey = key;
  }
  return rows;
}

// The counter key is copied into a string because the time track passes one that is built on the
// spot. The claimed key is passed on as a view, so give it text that outlives the goal, such as a
// literal.
Achievement Goal(std::string title, std::string_view counterKey, int threshold, int reward,
                 std::string_view claimedKey = {},
                 Achievement::Flag flag = Achievement::Flag::One) {
  return {std::move(title), std::string(counterKey), threshold, reward, claimedKey, flag};
}

// Several goals watch the same count. Tables in the first room serve both the goal of 9 and the
// goal of 18, and a ward value of 1 meets both "Outgrow the first room" and "Open the second
// room". They stay separate through their claimed keys, which must therefore differ.
std::vector<AchievementTrack> ClinicTracks() {
  using CounterKeys::kTablesBought;
  constexpr auto kText = Achievement::Flag::FalseText;
  constexpr std::string_view kRooms = "UnlockRoomIndex";
  constexpr std::string_view kWards = Zone::kWardKey;
  // clang-format off
  return {
      {"First steps", "🐾", {}, {}, {}, {
          Goal("Buy 9 tables", kTablesBought[0], 9, 200, "Collected", kText),
          Goal("Outgrow the first room", kWards, 1, 200, "Tutorials", kText)}},
      {"Full rooms", "🛏️", kRooms, kRooms, kRooms, {
          Goal("Fill the first room", kTablesBought[0], 18, 300, "ZeroRoom"),
          Goal("Fill the second room", kTablesBought[1], 18, 400, "FirstRoom"),
          Goal("Fill the third room", kTablesBought[2], 18, 400, "SecondRoom")}},
      {"New wards", "🏥", kWards, {}, kWards, {
          Goal("Open the second room", kWards, 1, 500, "FirstWard"),
          Goal("Open the third room", kWards, 2, 500, "SecondWard")}}};
  // clang-format on
}

// Thresholds run from 1 to 4 hires, and every row pays the same 300.
AchievementTrack NurseTrack() {
  constexpr std::string_view kHired = CounterKeys::kNursesHired;
  const auto rows =
      Numbered({"UnlockFirst", "UnlockSecond", "UnlockThrid", "UnlockFourth"}, [=](int n) {
        return Goal(n == 1 ? "Pay for a nurse" : fmt::format("Pay for {} nurses", n), kHired, n,
                    300);
      });
  return {"Nurses", "🩺", kHired, {}, kHired, rows};
}

AchievementTrack EmergencyTrack() {
  constexpr std::string_view kIndex = "EmergencyIndex";
  const auto rows = Numbered({"First", "Second", "Thrid", "Fourth", "Fifth", "Sixth", "Seventh",
                              "Eighth", "Ninth", "Tenth"},
                             [](int n) {
                               // Each goal asks for 3n patients more than the one before: 3, 9,
                               // 18, 30 and so on up to 165 for the tenth, which pays 500.
                               // Multiplying before halving keeps it exact, as n * (n + 1) is
                               // always even.
                               const int patients = 3 * n * (n + 1) / 2;
                               return Goal(fmt::format("Rescue {} patients", patients),
                                           CounterKeys::kPatientsRescued, patients, 50 * n);
                             });
  return {"Rescues", "🚑", kIndex, kIndex, kIndex, rows};
}

AchievementTrack UpgradeTrack(std::string_view title, std::string_view icon,
                              std::string_view counterKey, std::string_view indexKey,
                              std::initializer_list<std::string_view> claimedKeys) {
  // Capturing by reference is enough here, since `Numbered` has finished calling this before it
  // returns.
  const auto rows = Numbered(claimedKeys, [&](int n) {
    return Goal(fmt::format("{}: buy {} upgrade{}", title, n, n == 1 ? "" : "s"), counterKey, n,
                100 * n);
  });
  return {title, icon, indexKey, indexKey, counterKey, rows};
}

std::vector<AchievementTrack> UpgradeTracks() {
  return {UpgradeTrack("Speed", "👟", CounterKeys::kSpeedBought, "AchievedSpeedIndex",
                       {"FirstUpgrade", "SecondUpgrade", "ThridUpgrade", "FourthUpgrade"}),
          UpgradeTrack("Strength", "💪", CounterKeys::kStrengthBought, "AchievedStrengthIndex",
                       {"FirstStrengthUpgrade", "SecondStrengthUpgrade", "ThridStrengthUpgrade",
                        "FourthStrengthUpgrade"})};
}

AchievementTrack TimeTrack() {
  constexpr std::string_view kIndex = "AchievedIndex";
  const auto rows =
      Numbered({"FirstTimer", "SecondTimer", "ThridTimer", "FourthTimer", "FifthTimer"}, [](int n) {
        // The threshold is 1 because the count is a mark's stored flag and not a number of
        // minutes. Row 2, for example, is titled with 9 minutes and reads "StartingValue[1]".
        return Goal(fmt::format("Play for {} minutes", kMinuteMarks[n - 1]), MarkKey(n - 1), 1,
                    100 * n);
      });
  return {"In one sitting", "⏰", kIndex, kIndex, kIndex, rows};
}

}  // namespace

AchivementManager::AchivementManager() : CounterAchievementPanel(ClinicTracks()) {}

void AchivementManager::Describe(Schema<AchivementManager>& schema) {
  schema.Extends<AchievementPanel>();
}

AssistantAchievementManager::AssistantAchievementManager()
    : CounterAchievementPanel({NurseTrack()}) {}

void AssistantAchievementManager::Describe(Schema<AssistantAchievementManager>& schema) {
  schema.Extends<AchievementPanel>();
}

EmergencyAchivements::EmergencyAchivements() : CounterAchievementPanel({EmergencyTrack()}) {}

void EmergencyAchivements::Describe(Schema<EmergencyAchivements>& schema) {
  schema.Extends<AchievementPanel>();
}

EmergencyAchivements* EmergencyAchivements::Instance() { return emergencyInstance; }

void EmergencyAchivements::OnCreated() {
  CounterAchievementPanel::OnCreated();
  // A panel created later takes the place of an earlier one.
  emergencyInstance = this;
}

SpeedUpgardeAchievement::SpeedUpgardeAchievement() : CounterAchievementPanel(UpgradeTracks()) {}

void SpeedUpgardeAchievement::Describe(Schema<SpeedUpgardeAchievement>& schema) {
  schema.Extends<AchievementPanel>();
}

TimeAchivement::TimeAchivement() : CounterAchievementPanel({TimeTrack()}) {}

void TimeAchivement::Describe(Schema<TimeAchivement>& schema) {
  schema.Extends<AchievementPanel>();
}

// Restarts only the progress of this sitting. The flags already stored for passed marks are left
// alone, so goals that were reached stay reached.
void TimeAchivement::StartTimeAchivement() {
  _played = 0;
  _nextMark = 0;
  Refresh();
}

void TimeAchivement::OnUpdate() {
  _played += Time::Delta();
  // A loop, so that one long frame that passes two marks stores both. The index is tested first,
  // which ends the work after the fifth mark. The first mark falls at 3 * 60 = 180 seconds.
  while (_nextMark < kMinuteMarks.size() && _played >= kMinuteMarks[_nextMark] * 60) {
    // The key is made from the old index and the index moves on before the refresh, so no mark is
    // stored twice in a sitting.
    Prefs::SetInt(MarkKey(_nextMark++), 1);
    Refresh();
  }
}

}  // namespace paws::clinic
