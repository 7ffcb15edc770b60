#pragma once

namespace paws {

class IAdNetwork;
class IAnalytics;
class IConsentService;
class ICrashReporting;
class IDailyRewards;
class IRemoteConfig;
class IWebViewWarmUp;

/// The outside services, for the main thread. Whatever takes a callback calls it once, on the main
/// thread, after the request has returned. Each is implemented in local/, without a network.
class Services {
 public:
  static IAdNetwork& Ads();
  static IConsentService& Consent();
  static IAnalytics& Analytics();
  /// The platform's own count of events, which needs no set-up.
  static IAnalytics& UsageAnalytics();
  static IRemoteConfig& RemoteConfig();
  static ICrashReporting& CrashReporting();
  static IWebViewWarmUp& WebView();
  static IDailyRewards& DailyRewards();
};

}  // namespace paws
