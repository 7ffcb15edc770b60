/*
 * Pays one calendar gift per claim and keeps the ticks, the button and the countdown in step with
 * the daily reward service. `Check` is the one source for the day that is due and the time to
 * wait; the panel holds no copy of either. Enabling the panel starts a loop that redraws from it,
 * while `Claim` asks it again, pays, records the day and redraws at once.
 */
#include "shell/rewards/daily_reward_panel.h"

#include <chrono>

#include "platform/content/schema.h"
#include "platform/core/log.h"
#include "platform/services/daily_rewards.h"
#include "platform/services/reporting.h"
#include "platform/services/services.h"
#include "platform/ui/motion.h"
#include "platform/ui/text.h"
#include "shell/ads/ads_controller.h"
#include "shell/analytics/firebase_handler.h"
#include "shell/audio/audio_manager.h"
#include "shell/menu/main_menu_handler.h"
#include "shell/prefs_handler.h"
#include "shell/puzzle_progress.h"

namespace paws::shell {
namespace {

constexpr float kRefreshSeconds = 0.25F;

void SendBothWays(std::string_view event) {
  Services::UsageAnalytics().LogEvent(event);
  FirebaseHandler::SendEvents(event);
}

}  // namespace

void DailyRewardDay::Describe(Schema<DailyRewardDay>& schema) {
  schema.Field("amount", &DailyRewardDay::_amount).Required().Positive();
  schema.Field("unit", &DailyRewardDay::_unit).Required();
  schema.Field("label", &DailyRewardDay::_label).Required();
  schema.Field("claimedMark", &DailyRewardDay::_claimedMark).Required();
  schema.Field("readyMark", &DailyRewardDay::_readyMark).Required();
}

std::string DailyRewardDay::Description() const { return fmt::format("{} {}", _amount, _unit); }

void DailyRewardDay::Show(bool isClaimed, bool isReady) {
  _label->SetText(Description());
  _claimedMark->SetActive(isClaimed);
  _readyMark->SetActive(isReady);
}

void DailyRewardPanel::Describe(Schema<DailyRewardPanel>& schema) {
  schema.Field("days", &DailyRewardPanel::_days).Required();
  schema.Field("claimButton", &DailyRewardPanel::_claimButton).Required();
  schema.Field("countdown", &DailyRewardPanel::_countdown).Required();
  schema.Field("reminder", &DailyRewardPanel::_reminder).Required();
  schema.Field("receipt", &DailyRewardPanel::_receipt).Required();
  schema.Operation("Claim", &DailyRewardPanel::Claim);
}

void DailyRewardPanel::Claim() {
  // Asked again because the button shows the state of the last refresh, and a second press must
  // not pay twice.
  const auto state = Services::DailyRewards().Check(static_cast<int>(_days.size()));
  if (!state.IsAvailable()) {
    Log::Error("Error! The player is trying to claim the same reward twice.");
    return;
  }
  // Days count from 1 and the list from 0, so day 3 pays the gift at index 2.
  const DailyRewardDay& gift = *_days.at(state.day - 1);
  // The unit is also the text that the player reads, so rewording it in the content can switch the
  // balance that is paid.
  if (gift.PaysCoins()) {
    PrefsHandler::AddCoins(gift.Amount());
  } else {
    PrefsHandler::AddGems(gift.Amount());
  }
  MainMenuHandler* menu = MainMenuHandler::Instance();
  if (menu != nullptr && PuzzleProgress::IsTutorialDone()) menu->UpdateCash();

  // Recorded before the `Refresh` below, which asks the service again and has to find this day
  // claimed.
  Services::DailyRewards().StoreClaim(state.day);
  AudioManager::Instance().Click();
  SendBothWays("RewaredClaim");
  AdsController::Instance().ShowInterstitialCampaignWithLoading();
  SendBothWays(fmt::format("DailyRewardClaim{}", state.day));
  _receipt->Show(gift.Description() + " are waiting in the puzzle");
  Refresh();
}

Routine DailyRewardPanel::KeepFresh() {
  for (;;) {
    // Refreshing before the wait fills the panel as soon as the loop starts, not a quarter of a
    // second later.
    Refresh();
    co_await RealSeconds(kRefreshSeconds);
  }
}

void DailyRewardPanel::Refresh() {
  const int dayCount = static_cast<int>(_days.size());
  const auto state = Services::DailyRewards().Check(dayCount);
  const bool isReady = state.IsAvailable();
  // A finished calendar keeps its ticks until the next one opens.
  const int claimed = state.day == 1 && !isReady ? dayCount : state.day - 1;
  // With 7 days and day 4 ready, `claimed` is 3: indices 0 to 2 are ticked and index 3 is marked
  // ready. With day 1 not yet ready, `claimed` is 7, so all are ticked and none is ready.
  for (int i = 0; i < dayCount; ++i) _days[i]->Show(i < claimed, isReady && i == claimed);

  _claimButton->SetActive(isReady);
  _reminder->SetActive(isReady);
  _countdown->Object().SetActive(!isReady);
  // Hours are not wrapped into days: 90061 seconds read 25:01:01.
  const std::chrono::hh_mm_ss wait{std::chrono::seconds(state.secondsToWait)};
  _countdown->SetText(fmt::format("Next gift in {:02}:{:02}:{:02}", wait.hours().count(),
                                  wait.minutes().count(), wait.seconds().count()));
}

}  // namespace paws::shell
