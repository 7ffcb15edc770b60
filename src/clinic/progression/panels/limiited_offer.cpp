/*
 * Offers a one-time gift for a limited time, counted from a start time kept in the preferences.
 * OnStarted records that start, OnUpdate works out the seconds left and drives the button and the
 * timers, and Claim pays once, guarded by the taken key.
 */
#include "clinic/progression/panels/limiited_offer.h"

#include <algorithm>

#include <fmt/core.h>

#include "clinic/world/game/save_controller.h"
#include "clinic/world/money/currencies_controller.h"
#include "platform/content/schema.h"
#include "platform/core/time.h"
#include "platform/storage/prefs.h"
#include "platform/ui/text.h"

namespace paws::clinic {
namespace {

// Holds the time the offer began, whatever its name says; claiming does not change it.
constexpr std::string_view kStartKey = "lastClaimTime";
constexpr std::string_view kTakenKey = "WelcomeGiftTaken";
constexpr int kSecondsAnHour = 3600;

}  // namespace

void LimiitedOffer::Describe(Schema<LimiitedOffer>& schema) {
  schema.Field("claimCooldown", &LimiitedOffer::_claimCooldown).Positive();
  schema.Field("gift", &LimiitedOffer::_gift).Required().Positive();
  schema.Field("welcomeBtn", &LimiitedOffer::_welcomeBtn).Required();
  schema.Field("giftText", &LimiitedOffer::_giftText).Required();
  schema.Field("limitedTimers", &LimiitedOffer::_limitedTimers);
  schema.Operation("Claim", &LimiitedOffer::Claim);
}

std::optional<int64_t> LimiitedOffer::LastClaimTime() { return Prefs::GetDate(kStartKey); }

void LimiitedOffer::SetLastClaimTime(std::optional<int64_t> time) {
  if (time) {
    Prefs::SetDate(kStartKey, *time);
  } else {
    Prefs::DeleteKey(kStartKey);
  }
}

void LimiitedOffer::Claim() {
  if (Prefs::HasKey(kTakenKey)) return;
  // The gift and the mark that it was taken reach the disk in one step, now: neither can be
  // lost, nor the gift taken twice.
  SaveController::TieKey(kTakenKey);
  Prefs::SetInt(kTakenKey, 1);
  CurrenciesController::Add(CurrencyType::Money, _gift);
}

void LimiitedOffer::OnStarted() {
  // Written only when absent, so later launches count from the same start.
  if (!LastClaimTime()) SetLastClaimTime(Clock::UnixSeconds());
  _giftText->SetText(fmt::format("💵 {}", _gift));
}

void LimiitedOffer::OnUpdate() {
  const std::optional<int64_t> start = LastClaimTime();
  if (!start) return;
  // The default of 24 hours gives 86400 seconds.
  const auto length = static_cast<int64_t>(_claimCooldown * kSecondsAnHour);
  // With a start of 1000, a length of 86400 and a clock at 4600, 82800 seconds are left, shown as
  // 23:00:00. The clamp holds the result at 0 after the end, and at the full length if the clock
  // is set back before the start.
  const int64_t left = std::clamp<int64_t>(*start + length - Clock::UnixSeconds(), 0, length);
  _welcomeBtn->SetActive(left > 0 && !Prefs::HasKey(kTakenKey));
  // Empty at first, so the first update writes the timers; after that they change only with the
  // second. The button is set above this return, because a claim may come within the same second.
  if (std::exchange(_shownSecondsLeft, left) == left) return;
  const std::string time =
      fmt::format("{:02}:{:02}:{:02}", left / kSecondsAnHour, left / 60 % 60, left % 60);
  for (const auto& timer : _limitedTimers) timer->SetText(time);
}

}  // namespace paws::clinic
