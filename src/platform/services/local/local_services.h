#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/services/daily_rewards.h"
#include "platform/services/local/local_advertising.h"
#include "platform/services/remote_config.h"
#include "platform/services/reporting.h"
#include "platform/services/web_view.h"

namespace paws {

// The public fields of these classes are for tests: what the service was told, and how it is to
// fail.

/// Counts events in memory, and sends them nowhere.
class LocalAnalytics final : public IAnalytics, public LocalService {
 public:
  void CheckAndFixDependencies(Delegate<int> done) override;
  void SetCollectionEnabled(bool enabled) override { isCollecting = enabled; }
  void SetUserProperty(std::string_view name, std::string_view value) override;
  void SetSessionTimeout(std::chrono::seconds timeout) override { sessionTimeout = timeout; }
  void LogEvent(std::string_view name) override { ++eventCounts[std::string(name)]; }

  int dependencyStatus = kAvailable;
  bool isCollecting = false;
  std::chrono::seconds sessionTimeout{0};
  std::map<std::string, std::string> userProperties;
  std::map<std::string, int> eventCounts;
};

class LocalCrashReporting final : public ICrashReporting {
 public:
  void ReportUncaughtExceptionsAsFatal(bool fatal) override { areExceptionsFatal = fatal; }

  bool areExceptionsFatal = false;
};

/// Serves the values of "Configs/Services/RemoteValues".
class LocalRemoteConfig final : public IRemoteConfig, public LocalService {
 public:
  using Values = std::map<std::string, std::string, std::less<>>;

  void Fetch(Delegate<FetchStatus> done) override;
  int64_t LastFetchTime() const override { return _lastFetchTime; }
  void Activate(Delegate<> done) override;
  bool GetBool(std::string_view key) const override { return GetString(key) == "true"; }
  std::string GetString(std::string_view key) const override;

  /// Changes values from now on, and tells the listeners.
  void Publish(const Values& values);

  FetchStatus fetchStatus = FetchStatus::Success;

 private:
  Values _published;
  Values _fetched;
  Values _active;
  int64_t _lastFetchTime = 0;
};

/// The local advertisements are drawn by the game, so there is nothing to warm up.
class LocalWebViewWarmUp final : public IWebViewWarmUp {
 public:
  void CreateWebView() override;

  bool fails = false;
};

/// A gift every 24 hours, kept in Prefs. A missed day costs nothing.
class LocalDailyRewards final : public IDailyRewards {
 public:
  State Check(int dayCount) override;
  void StoreClaim(int day) override;
};

/// What `Services` hands out.
struct LocalServices {
  static LocalServices& Get();

  LocalAdNetwork ads;
  LocalConsent consent;
  LocalAnalytics analytics;
  LocalAnalytics usageAnalytics;
  LocalRemoteConfig remoteConfig;
  LocalCrashReporting crashReporting;
  LocalWebViewWarmUp webView;
  LocalDailyRewards dailyRewards;
};

}  // namespace paws
