/*
 * Takes the game from the start event through consent to a running ad network, then gates each
 * load and show request. Initialize either goes straight to InitializeNetwork or waits for
 * OnConsentGathered; OnNetworkInitialized sets the flag that AdAvailability reads and sends the
 * first requests. Loading needs availability and the format's local flag, while showing also needs
 * the remote switch, checked again when an overlay's delay has passed. A full-screen show that is
 * refused hides its overlay, which InterstitialBreak relies on to end its wait.
 */
#include "shell/ads/ads_controller.h"

#include <string_view>

#include "platform/content/schema.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/services/device.h"
#include "platform/services/services.h"
#include "shell/ads/ad_unit_controllers.h"
#include "shell/ads/consent_controller.h"
#include "shell/ads/version_updater.h"
#include "shell/analytics/service_initializers.h"

namespace paws::shell {
namespace {

constexpr float kFirstRequestDelay = 0.1F;
// Real seconds for which an overlay announces its advertisement.
constexpr float kInterstitialOverlaySeconds = 2;
constexpr float kRewardedOverlaySeconds = 3;
/// The network that the rewarded controller speaks to, as callers name it.
constexpr std::string_view kNetworkName = "Admob";

// Read afresh at every call, so a connection lost during an overlay's delay is noticed before the
// advertisement is shown.
bool IsOnline() { return Device::Info().isInternetReachable; }

}  // namespace

void AdsController::Describe(Schema<AdsController>& schema) {
  schema.Field("isUmpUsed", &AdsController::_isUmpUsed);
  schema.Field("isOpenAppAdUsed", &AdsController::_isOpenAppAdUsed);
  schema.Field("isBannerAdUsed", &AdsController::_isBannerAdUsed);
  schema.Field("isNativeAdUsed", &AdsController::_isNativeAdUsed);
  schema.Field("isInterstitialAdUsed", &AdsController::_isInterstitialAdUsed);
  schema.Field("isRewardedAdUsed", &AdsController::_isRewardedAdUsed);
  schema.Field("testAd", &AdsController::_testAd);
  schema.Field("testDeviceIds", &AdsController::_testDeviceIds);
  schema.Field("pingInterval", &AdsController::_pingInterval).Positive();  // seconds
  schema.Field("limits", &AdsController::_limits);
  schema.Field("adsInitAddedEvents", &AdsController::_adsInitAddedEvents).Required();
  schema.Field("remoteConfigAdsData", &AdsController::_remoteConfigAdsData).Required();

  // Not marked as required, unlike the controllers below: Initialize checks for an empty reference
  // and then goes on without asking for consent.
  schema.Field("consentController", &AdsController::_consentController);
  schema.Field("openAdController", &AdsController::_openAdController).Required();
  schema.Field("banner", &AdsController::_banner).Required();
  schema.Field("nativeBanner", &AdsController::_nativeBanner).Required();
  schema.Field("interstitial", &AdsController::_interstitial).Required();
  schema.Field("rewardedAd", &AdsController::_rewardedAd).Required();

  schema.Field("cpBannerAd", &AdsController::_cpBannerAd).Required();
  schema.Field("cpNativeAd", &AdsController::_cpNativeAd).Required();
  schema.Field("cpInterstitalAd", &AdsController::_cpInterstitalAd).Required();
  schema.Field("rewardNoti", &AdsController::_rewardNoti).Required();
  schema.Field("internetWarningPannel", &AdsController::_internetWarningPannel).Required();
  schema.Field("updateVersionPannel", &AdsController::_updateVersionPannel).Required();

  schema.Operation("TryAgain", &AdsController::TryAgain);
  schema.Operation("ShowInterstitialWithLoading", &AdsController::ShowInterstitialWithLoading);
  schema.Operation("DelayAd", &AdsController::DelayAd);
}

// Looking through the scenes as well keeps a controller that is there but not yet registered from
// getting a second copy beside it.
AdsController& AdsController::Instance() {
  if (Existing() == nullptr && Scenes::FindComponent<AdsController>() == nullptr) {
    Template::Load("Prefabs/AdsController").Instantiate();
  }
  return SceneObjectSingleton::Instance();
}

void AdsController::OnEnabled() {
  _adsInitAddedEvents->GameEvent().Add(this, &AdsController::Initialize);
}

void AdsController::OnDisabled() { _adsInitAddedEvents->GameEvent().RemoveAll(this); }

void AdsController::OnStarted() {
  if (_testAd) Services::Ads().SetTestDeviceIds(_testDeviceIds);
  Device::KeepScreenAwake();
}

// Can run more than once, from the start event and again from TryAgain, so the network start and
// the connection watch each have their own guard. With consent still required, the network has to
// wait for OnConsentGathered.
void AdsController::Initialize() {
  Log::Error("Ads Trigger");
  if (!_isUmpUsed || !_consentController || ConsentController::CanRequestAds()) {
    InitializeNetwork();
  } else {
    Log::Info("Google Mobile Ads gathering consent.");
    _consentController->GatherConsent({this, &AdsController::OnConsentGathered});
  }
  // Starts without waiting for consent or the network, so the offline warning works before either
  // has answered. The check keeps a repeated Initialize from running two loops.
  if (!_connectionWatch.IsRunning()) _connectionWatch = StartRoutine(WatchConnection());
}

// An error is logged but does not decide anything: the consent status does. If it is still
// Required, the network stays off, and a later Initialize asks again.
void AdsController::OnConsentGathered(const ServiceError& error) {
  if (error) {
    Log::Error("Failed to gather consent with error: {}", *error);
  } else {
    Log::Info("Google Mobile Ads consent updated: {}", EnumName(Services::Consent().Status()));
  }
  // Undoes the pause that GatherConsent sets before showing the form. It has to happen on failure
  // too, or the game would stay frozen.
  Time::SetScale(1);
  if (ConsentController::CanRequestAds()) InitializeNetwork();
}

void AdsController::InitializeNetwork() {
  // The flag is set on success alone, so a failed start can be tried again through TryAgain.
  if (_isAdmobInitialized) return;
  Log::Info("Google Mobile Ads Initializing.");
  Services::Ads().Initialize({this, &AdsController::OnNetworkInitialized});
}

void AdsController::OnNetworkInitialized(const IAdNetwork::Status& status) {
  if (!status) {
    Log::Error("Google Mobile Ads initialization failed.");
    return;
  }
  for (const auto& [name, state] : *status) Log::Info("Adapter {} is {}", name, state);
  Log::Info("Google Mobile Ads initialization complete.");
  // Must come before the requests below: they ask AdAvailability, which reads this flag, and would
  // otherwise be skipped silently.
  _isAdmobInitialized = true;
  RequestRewardBasedVideo();
  StartRoutine(RequestFirstAds());
}

// Spreads the remaining loads out: app open after 0.1 seconds, the interstitial a frame later and
// the banner a frame after that. The native banner is not loaded here.
Routine AdsController::RequestFirstAds() {
  co_await Seconds(kFirstRequestDelay);
  RequestOpenApp();
  co_await NextFrame();
  RequestInterstitial();
  co_await NextFrame();
  // A screen may have asked for the banner already, if the splash was skipped.
  if (IsBannerShow()) co_return;
  RequestBanner();
  HideBanner();
}

// Checks at once and then after every `_pingInterval`, with no end of its own. It raises the
// warning but never takes it down; that is left to TryAgain. While online it also repeats the
// remote config fetch until that reports itself initialized.
Routine AdsController::WatchConnection() {
  for (;;) {
    if (!IsOnline() && _remoteConfigAdsData->InternetWarningStatus()) {
      Time::SetScale(0);
      _internetWarningPannel->SetActive(true);
    }
    auto* remote = FirebaseRemoteConfigInitializer::Instance();
    if (IsOnline() && remote != nullptr && !remote->IsRemoteConfigInitialized()) remote->Fetch();
    co_await Seconds(_pingInterval);
  }
}

void AdsController::TryAgain() {
  if (!IsOnline()) {
    Device::ShowToast("No Internet Connection");
    return;
  }
  Time::SetScale(1);
  _internetWarningPannel->SetActive(false);
  // Covers a start that failed or never finished, for instance because the device was offline.
  // This goes through the consent check again.
  if (!_isAdmobInitialized) Initialize();
}

void AdsController::IsUpdateVersionAvailable() {
  Log::Error("Call Version Update");
  _updateVersionPannel->IsUpdateVersionAvailable();
}

// Leaves the remote switches out, so a format can be loaded while its switch is off; IsSwitchedOn
// adds them for showing.
bool AdsController::AdAvailability() const {
  return _isAdmobInitialized && IsOnline() && !_limits.IsExcluded();
}

bool AdsController::IsSwitchedOn(AdKind kind) const {
  return AdAvailability() && _remoteConfigAdsData->AdmobAdstatus(kind);
}

void AdsController::RequestOpenApp() {
  if (AdAvailability() && _isOpenAppAdUsed) _openAdController->LoadAd();
}

void AdsController::RequestInterstitial() {
  if (AdAvailability() && _isInterstitialAdUsed) _interstitial->LoadAd();
}

void AdsController::RequestBanner() {
  if (AdAvailability() && _isBannerAdUsed) _banner->LoadAd();
}

void AdsController::RequestBannerNative() {
  if (AdAvailability() && _isNativeAdUsed) _nativeBanner->LoadAd();
}

void AdsController::RequestRewardBasedVideo() {
  if (AdAvailability() && _isRewardedAdUsed) _rewardedAd->LoadAd();
}

void AdsController::ShowOpenApp() {
  if (_isOpenAppAdUsed && IsSwitchedOn(AdKind::OpenApp)) {
    _openAdController->ShowAd();
  } else {
    _openAdController->Overlay().SetActive(false);
  }
}

void AdsController::ShowBanner() {
  if (_isBannerAdUsed && IsSwitchedOn(AdKind::Banner)) _banner->ShowAd();
}

// Does not ask for availability, so a banner on screen can still be hidden after the connection
// drops.
void AdsController::HideBanner() {
  if (_isBannerAdUsed) _banner->HideAd();
}

void AdsController::ChangeBannerPosition(AdPosition position) {
  if (AdAvailability() && _isBannerAdUsed) _banner->SetPosition(position);
}

bool AdsController::IsBannerShow() const { return _isBannerAdUsed && _banner->IsShowing(); }

void AdsController::ShowBannerNative() {
  if (!_isNativeAdUsed || !IsSwitchedOn(AdKind::BannerNative)) return;
  _nativeBanner->ShowAd();
  // The cross-promotion panel accompanies the native banner under its own remote switch, and
  // HideBannerNative takes both away.
  ShowCPNative();
}

void AdsController::HideBannerNative() {
  if (_isNativeAdUsed) _nativeBanner->HideAd();
  HideCPNative();
}

bool AdsController::IsNativeBannerShow() const {
  return _isNativeAdUsed && _nativeBanner->IsShowing();
}

void AdsController::ShowInterstitial() {
  ShowInterstitialIf(_isInterstitialAdUsed && IsSwitchedOn(AdKind::Interstitial));
}

void AdsController::ShowInterstitialCampaign() {
  ShowInterstitialIf(IsSwitchedOn(AdKind::Interstitial_Campaign));
}

// Both kinds of interstitial share one controller and one overlay. Memory is checked last, so it
// is measured just when the advertisement is otherwise allowed.
void AdsController::ShowInterstitialIf(bool allowed) {
  if (allowed && _limits.IsMemorySufficient()) {
    _interstitial->ShowAd();
  } else {
    _interstitial->Overlay().SetActive(false);
  }
}

void AdsController::ShowInterstitialWithLoading() {
  if (IsSwitchedOn(AdKind::Interstitial)) StartRoutine(DelayedInterstitial(AdKind::Interstitial));
}

// With the campaign switch on but the ordinary one off, the overlay runs its two seconds and then
// goes without an advertisement. With the campaign switch off, the cross-promotion panel is tried
// at once.
void AdsController::ShowInterstitialCampaignWithLoading() {
  if (IsSwitchedOn(AdKind::Interstitial_Campaign)) {
    // The ordinary interstitial's switch has the last word here.
    StartRoutine(DelayedInterstitial(AdKind::Interstitial));
  } else {
    ShowCPInterstitial();
  }
}

Routine AdsController::InterstitialBreak(AdKind kind) {
  if (!IsSwitchedOn(kind)) co_return;
  // It runs here, so that the overlay goes away even if the caller's routine is stopped.
  StartRoutine(DelayedInterstitial(kind));
  // The overlay must already be active when this is first tested, or the wait would end before the
  // advertisement.
  co_await Until([this] { return !IsLoadingScreenActive(); });
}

// Waits in real time, so a paused game does not hold the overlay up. The show methods test the
// switches again, as they may have changed in those two seconds.
Routine AdsController::DelayedInterstitial(AdKind kind) {
  _interstitial->Overlay().SetActive(true);
  co_await RealSeconds(kInterstitialOverlaySeconds);
  if (kind == AdKind::Interstitial_Campaign) {
    ShowInterstitialCampaign();
  } else {
    ShowInterstitial();
  }
}

bool AdsController::IsLoadingScreenActive() const { return _interstitial->Overlay().ActiveSelf(); }

// Three cases in order: nothing ready gives the notice and a new load; ready but switched off
// gives the notice alone; ready and on starts the show. A second press while the overlay is up
// does nothing, so it cannot replace the reward or start another routine. The reward is set before
// the show begins.
void AdsController::OfferReward(Delegate<> reward) {
  if (!IsRewaredVideo()) {
    _rewardNoti->SetActive(true);
    RequestRewardBasedVideo();
  } else if (!IsSwitchedOn(AdKind::Rewarded)) {
    _rewardNoti->SetActive(true);
  } else if (!_rewardedAd->Overlay().ActiveSelf()) {
    AddRewardEvent(std::move(reward));
    ShowWatchVideoAD();
  }
}

bool AdsController::IsRewaredVideo() const {
  return AdAvailability() && _isRewardedAdUsed && _rewardedAd->CanShowAd();
}

void AdsController::AddRewardEvent(Delegate<> reward) {
  _rewardedAd->SetOnUserEarnedRewardEvent(std::move(reward));
}

// Tests the remote switch alone; ShowRewaredVideo makes the full check three seconds later, when
// the overlay's time is up.
void AdsController::ShowWatchVideoAD() {
  if (_remoteConfigAdsData->AdmobAdstatus(AdKind::Rewarded)) StartRoutine(DelayedRewarded(true));
}

void AdsController::DelayAd(const std::string& network) {
  // The comparison is exact: "Admob" leads to the advertisement, while "admob" shows the overlay
  // for three seconds and nothing after it.
  StartRoutine(DelayedRewarded(network == kNetworkName));
}

Routine AdsController::DelayedRewarded(bool shows) {
  _rewardedAd->Overlay().SetActive(true);
  co_await RealSeconds(kRewardedOverlaySeconds);
  if (shows) {
    ShowRewaredVideo();
  } else {
    _rewardedAd->Overlay().SetActive(false);
  }
}

void AdsController::ShowRewaredVideo() {
  if (_isRewardedAdUsed && IsSwitchedOn(AdKind::Rewarded) && _limits.IsMemorySufficient()) {
    _rewardedAd->ShowAd();
  } else {
    _rewardedAd->Overlay().SetActive(false);
  }
}

void AdsController::ShowCPInterstitial() {
  if (!_remoteConfigAdsData->InterstitialCPAdstatus()) return;
  // Pausing has to come before the panel is activated: InterstitialCPController sets the scale
  // back to 1 from OnEnabled when it has no title, and the opposite order would leave the game
  // paused with nothing on screen.
  Time::SetScale(0);
  _cpInterstitalAd->SetActive(true);
}

void AdsController::ShowBannerCp() {
  if (_remoteConfigAdsData->BannerCPAdstatus()) _cpBannerAd->SetActive(true);
}

void AdsController::ShowCPNative() {
  if (_remoteConfigAdsData->NativeCPAdstatus()) _cpNativeAd->SetActive(true);
}

}  // namespace paws::shell
