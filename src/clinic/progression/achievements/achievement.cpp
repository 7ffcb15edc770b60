/*
 * Reads and writes an achievement's count and claim in Prefs. Nothing is cached, so each call sees
 * what the store holds at that moment.
 */
#include "clinic/progression/achievements/achievement.h"

#include "platform/storage/prefs.h"

namespace paws::clinic {
namespace {

/// Read it as "still to be collected: false".
constexpr std::string_view kClaimedText = "False";

}  // namespace

int Achievement::Count() const { return Prefs::GetInt(counterKey); }

bool Achievement::IsClaimed() const {
  // As a number, anything but 0 means claimed. As text, only an exact match does: "True" or a
  // missing capital leaves the reward unclaimed.
  return flag == Flag::One ? Prefs::GetInt(claimedKey) != 0
                           : Prefs::GetString(claimedKey) == kClaimedText;
}

void Achievement::MarkClaimed() const {
  // This must write the form that IsClaimed reads for the same flag, or the reward could be
  // claimed again.
  if (flag == Flag::One) {
    Prefs::SetInt(claimedKey, 1);
  } else {
    Prefs::SetString(claimedKey, kClaimedText);
  }
}

}  // namespace paws::clinic
