/*
 * Starts the outside services one after another, each link waiting for its event and raising the
 * next when its own work is done. The base class does the listening and makes sure a service
 * starts only once, while the derived classes pass in the start action. The remote configuration
 * link waits for a fetch and then keeps the advertising switches up to date; the analytics and
 * crash reporting links raise the next event straight away.
 */
#include "shell/analytics/service_initializers.h"

#include <fmt/format.h>

#include "platform/content/schema.h"
#include "platform/core/log.h"
#include "platform/services/reporting.h"
#include "platform/services/services.h"
#include "platform/storage/iso_date.h"
#include "shell/ads/remote_config_ads_data.h"

namespace paws::shell {
namespace {

// Time without activity after which the analytics service begins a new session.
constexpr std::chrono::minutes kSessionTimeout{30};

Ref<FirebaseRemoteConfigInitializer> remoteConfigInstance;
Ref<FirebaseAnalyticsInitializer> analyticsInstance;

// Keeps one object per service: if an earlier one is still held, the newcomer destroys itself and
// `instance` is unchanged.
template <class T>
void KeepFirst(Ref<T>& instance, T& newcomer) {
  if (instance) {
    newcomer.Destroy();
  } else {
    instance = &newcomer;
  }
}

}  // namespace

void ServiceInitializer::Describe(Schema<ServiceInitializer>& schema) {
  schema.Field("listensTo", &ServiceInitializer::_listensTo).Required();
  schema.Field("raises", &ServiceInitializer::_raises);
}

void ServiceInitializer::OnEnabled() {
  _listensTo->GameEvent().Add(this, [this] {
    // The flag is set before the service starts, so the event can be raised again, even during the
    // start, without a second start. It also outlasts disabling and enabling the component.
    if (!std::exchange(_isInitialized, true)) _startService();
  });
}

void ServiceInitializer::OnDisabled() { _listensTo->GameEvent().RemoveAll(this); }

void ServiceInitializer::RaiseNext() const {
  // `_raises` is optional, unlike `_listensTo`: the last link has nothing to raise.
  if (_raises != nullptr) _raises->InvokeEvent();
}

void FirebaseRemoteConfigInitializer::Describe(Schema<FirebaseRemoteConfigInitializer>& schema) {
  schema.Extends<ServiceInitializer>();
  schema.Field("remoteConfigAdsData", &FirebaseRemoteConfigInitializer::_remoteConfigAdsData)
      .Required();
}

FirebaseRemoteConfigInitializer* FirebaseRemoteConfigInitializer::Instance() {
  return remoteConfigInstance;
}

void FirebaseRemoteConfigInitializer::OnCreated() { KeepFirst(remoteConfigInstance, *this); }

// The action is only stored here and runs when the event comes, after construction has finished.
// The base seals `OnEnabled`, so this is how a derived link supplies its work.
FirebaseRemoteConfigInitializer::FirebaseRemoteConfigInitializer()
    : ServiceInitializer([this] { InitializeFirebase_RemoteConfig(); }) {}

void FirebaseRemoteConfigInitializer::InitializeFirebase_RemoteConfig() {
  Log::Error("Remote Trigger");
  Fetch();
  // Reached once per object, so a single listener is added however often `Fetch` is called.
  Services::RemoteConfig().updated.Add(this, &FirebaseRemoteConfigInitializer::OnUpdated);
}

void FirebaseRemoteConfigInitializer::Fetch() {
  Log::Info("Fetching data...");
  Services::RemoteConfig().Fetch({this, &FirebaseRemoteConfigInitializer::FetchComplete});
}

void FirebaseRemoteConfigInitializer::FetchComplete(FetchStatus status) {
  if (status == FetchStatus::Pending) {
    Log::Error("Retrieval hasn't finished.");
  } else if (status != FetchStatus::Success) {
    Log::Error("FetchComplete was unsuccessful\nLastFetchStatus: {}", EnumName(status));
    // A failed fetch does not hold up the services behind this one; the switches simply keep the
    // values they have.
    RaiseNext();
  } else {
    // Fetched values cannot be read until they are activated, so the switches are refreshed from
    // the callback and not here.
    Services::RemoteConfig().Activate({this, &FirebaseRemoteConfigInitializer::OnActivated});
  }
}

void FirebaseRemoteConfigInitializer::OnActivated() {
  _isRemoteConfigInitialized = true;
  Log::Info("Remote data loaded and ready (last fetch time {}).",
            FormatIsoDate(Services::RemoteConfig().LastFetchTime()));
  // A repeated `Fetch` raises this again, which later links ignore because they are already
  // initialized.
  RaiseNext();
  UpdateRemoteData();
}

void FirebaseRemoteConfigInitializer::OnUpdated(const IRemoteConfig::Update& update) {
  if (update.error) {
    Log::Info("Error occurred while listening: {}", *update.error);
    return;
  }
  Log::Info("Updated keys: {}", fmt::join(update.keys, ", "));
  // Goes straight to `UpdateRemoteData` and not through `OnActivated`, so a live update does not
  // raise the next link again.
  Services::RemoteConfig().Activate({this, &FirebaseRemoteConfigInitializer::UpdateRemoteData});
}

void FirebaseRemoteConfigInitializer::UpdateRemoteData() {
  // Reads every switch afresh, whichever keys the update named.
  _remoteConfigAdsData->UpdateRemoteData(Services::RemoteConfig());
}

void FirebaseAnalyticsInitializer::Describe(Schema<FirebaseAnalyticsInitializer>& schema) {
  schema.Extends<ServiceInitializer>();
}

FirebaseAnalyticsInitializer* FirebaseAnalyticsInitializer::Instance() { return analyticsInstance; }

void FirebaseAnalyticsInitializer::OnCreated() { KeepFirst(analyticsInstance, *this); }

FirebaseAnalyticsInitializer::FirebaseAnalyticsInitializer()
    : ServiceInitializer([this] { InitializeFirebase_Analytics(); }) {}

void FirebaseAnalyticsInitializer::InitializeFirebase_Analytics() {
  Log::Error("Analytics Trigger");
  IAnalytics& analytics = Services::Analytics();
  analytics.SetCollectionEnabled(true);
  analytics.SetUserProperty(IAnalytics::kSignUpMethodProperty, "Google");
  analytics.SetSessionTimeout(kSessionTimeout);
  // No callback is awaited here, unlike in the remote configuration link.
  RaiseNext();
}

void FirebaseAnalyticsInitializer::LogFirebaseEvent(std::string_view event) const {
  Log::Info(" {}", event);
  // The event is logged in any case, but sent only once the chain has reached this link.
  if (IsInitialized()) Services::Analytics().LogEvent(event);
}

void FirebaseCrashlyticsInitializer::Describe(Schema<FirebaseCrashlyticsInitializer>& schema) {
  schema.Extends<ServiceInitializer>();
}

FirebaseCrashlyticsInitializer::FirebaseCrashlyticsInitializer()
    : ServiceInitializer([this] { InitializeFirebase_Crashlytics(); }) {}

void FirebaseCrashlyticsInitializer::InitializeFirebase_Crashlytics() {
  Log::Error("Crashlytics Trigger");
  Services::CrashReporting().ReportUncaughtExceptionsAsFatal(true);
  RaiseNext();
}

}  // namespace paws::shell
