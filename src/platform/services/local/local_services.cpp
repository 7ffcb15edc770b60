/*
 * Answers for the outside services from memory, Resources and Prefs. Analytics and remote config
 * call back through Later, while daily rewards answer at once. Remote values move in steps:
 * Publish and Fetch fill _fetched, and GetString sees them only after Activate has copied them to
 * _active. The Services accessors return members of one shared LocalServices, built on first use.
 */
#include "platform/services/local/local_services.h"

#include <algorithm>
#include <stdexcept>

#include "platform/content/resources.h"
#include "platform/core/time.h"
#include "platform/services/services.h"
#include "platform/storage/prefs.h"

namespace paws {
namespace {

constexpr const char* kRemoteValues = "Configs/Services/RemoteValues";
constexpr const char* kClaimedDayKey = "DailyRewardDay";
constexpr const char* kClaimTimeKey = "DailyRewardTime";
constexpr int64_t kSecondsPerDay = 24 * 60 * 60;

}  // namespace

void LocalAnalytics::CheckAndFixDependencies(Delegate<int> done) {
  Later([this, done] { done(dependencyStatus); });
}

void LocalAnalytics::SetUserProperty(std::string_view name, std::string_view value) {
  userProperties[std::string(name)] = value;
}

void LocalRemoteConfig::Fetch(Delegate<FetchStatus> done) {
  // The connection and fetchStatus are read when the answer is due, not at the call. Any status
  // but Success leaves the fetched values and the fetch time as they were.
  Later([this, done] {
    const FetchStatus status = IsOnline() ? fetchStatus : FetchStatus::Failure;
    if (status == FetchStatus::Success) {
      _fetched = _published;
      for (const auto& [key, value] : Resources::Open(kRemoteValues).Members()) {
        // Emplace skips keys already there, so a published value wins over the configured one.
        // Booleans become the text that GetBool compares.
        _fetched.emplace(key, value.IsBool() ? (value.Bool() ? "true" : "false") : value.String());
      }
      _lastFetchTime = Clock::UnixSeconds();
    }
    done(status);
  });
}

void LocalRemoteConfig::Activate(Delegate<> done) {
  Later([this, done] {
    _active = _fetched;
    done();
  });
}

std::string LocalRemoteConfig::GetString(std::string_view key) const {
  const auto found = _active.find(key);
  return found == _active.end() ? "" : found->second;
}

void LocalRemoteConfig::Publish(const Values& values) {
  Update update;
  for (const auto& [key, value] : values) {
    // Kept in both maps because Fetch rebuilds _fetched from _published; a value put only in
    // _fetched would not survive it.
    _published[key] = _fetched[key] = value;
    update.keys.push_back(key);
  }
  updated.Raise(update);
}

void LocalWebViewWarmUp::CreateWebView() {
  if (fails) throw std::runtime_error("no web view is installed");
}

IDailyRewards::State LocalDailyRewards::Check(int dayCount) {
  const int claimed = Prefs::GetInt(kClaimedDayKey);
  // With a dayCount of 7, a claimed day of 3 gives day 4, while 0 or 7 gives day 1.
  State state{.day = claimed > 0 && claimed < dayCount ? claimed + 1 : 1};
  if (const auto claimTime = Prefs::GetDate(kClaimTimeKey)) {
    const int64_t now = Clock::UnixSeconds();
    // A clock that was put back costs one day's wait at most.
    if (*claimTime > now) Prefs::SetDate(kClaimTimeKey, now);
    // An hour after a claim, 86400 - 3600 = 82800 seconds remain. After a clock was put back,
    // claimTime still holds the later time here, and the upper bound cuts the wait to a day.
    state.secondsToWait = std::clamp<int64_t>(*claimTime + kSecondsPerDay - now, 0, kSecondsPerDay);
  }
  return state;
}

void LocalDailyRewards::StoreClaim(int day) {
  Prefs::SetInt(kClaimedDayKey, day);
  Prefs::SetDate(kClaimTimeKey, Clock::UnixSeconds());
}

LocalServices& LocalServices::Get() {
  static LocalServices services;
  return services;
}

IAdNetwork& Services::Ads() { return LocalServices::Get().ads; }
IConsentService& Services::Consent() { return LocalServices::Get().consent; }
IAnalytics& Services::Analytics() { return LocalServices::Get().analytics; }
IAnalytics& Services::UsageAnalytics() { return LocalServices::Get().usageAnalytics; }
IRemoteConfig& Services::RemoteConfig() { return LocalServices::Get().remoteConfig; }
ICrashReporting& Services::CrashReporting() { return LocalServices::Get().crashReporting; }
IWebViewWarmUp& Services::WebView() { return LocalServices::Get().webView; }
IDailyRewards& Services::DailyRewards() { return LocalServices::Get().dailyRewards; }

}  // namespace paws
