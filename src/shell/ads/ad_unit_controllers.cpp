/*
 * Loads, shows and reloads ads through Services::Ads(). For the full-screen formats, a finished
 * load stores the ad and listens to its events, ShowAd presents it if CanShowAd agrees, and
 * closing it loads another when needed. The formats differ by overriding steps of that path, such
 * as CanShowAd, OnAdLoaded and Present. Banners go their own way, with one view that is created on
 * first use and then shown or hidden.
 */
#include "shell/ads/ad_unit_controllers.h"

#include "platform/content/schema.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/services/device.h"
#include "platform/services/services.h"
#include "shell/ads/ads_controller.h"

namespace paws::shell {
namespace {

constexpr int64_t kAppOpenTimeoutSeconds = 4 * 60 * 60;
constexpr float kAppOpenOverlaySeconds = 2;

}  // namespace

void AdUnitController::Describe(Schema<AdUnitController>& schema) {
  schema.Field("adUnitId", &AdUnitController::_adUnitId).Required();
  schema.Field("adUnitIdStatic", &AdUnitController::_adUnitIdStatic).Required();
}

// Chosen anew on each call: a device reported as low on memory gets the static unit, others the
// normal one.
const std::string& AdUnitController::UnitId() const {
  if (!AdsController::Instance().Limits().IsLowRam()) return _adUnitId;
  Log::Info("LowRam Device ID {}", _adUnitIdStatic);
  return _adUnitIdStatic;
}

void FullScreenAdController::Describe(Schema<FullScreenAdController>& schema) {
  schema.Extends<AdUnitController>();
  schema.Field("overlay", &FullScreenAdController::_overlay).Required();
}

void FullScreenAdController::LoadAd() {
  Log::Info("Loading {} ad.", _names.inSentence);
  Services::Ads().Load(_format, UnitId(), {this, &FullScreenAdController::OnLoadFinished});
}

// An ad is accepted only without an error and when it is not null. Either failure leaves `_ad` as
// it was and starts no new load.
void FullScreenAdController::OnLoadFinished(std::shared_ptr<IFullScreenAd> ad,
                                            const ServiceError& error) {
  if (error) {
    Log::Error("{} ad failed to load an ad with error : {}", _names.leading, *error);
    return;
  }
  if (!ad) {
    Log::Error("Unexpected error: {} null ad and null error.", _names.emptyLoad);
    return;
  }
  Log::Info("{} ad loaded with response : {}", _names.leading, ad->Response());
  _ad = std::move(ad);
  _ad->opened.Add(this, &FullScreenAdController::OnOpened);
  _ad->closed.Add(this, &FullScreenAdController::OnClosed);
  _ad->failedToOpen.Add(this, &FullScreenAdController::OnFailedToOpen);
  // Runs last, when `_ad` is stored and its common events are connected, so that a format can add
  // its own handling.
  OnAdLoaded(*_ad);
}

// When no ad can be shown, this call only starts a load. The ad is not shown on arrival; that
// takes another ShowAd.
void FullScreenAdController::ShowAd() {
  if (CanShowAd()) {
    Present();
    return;
  }
  _overlay->SetActive(false);
  LoadAd();
  Log::Error("{} ad is not ready yet.", _names.leading);
}

void FullScreenAdController::Present() {
  Log::Info("Showing {} ad.", _names.inSentence);
  _ad->Show();
}

void FullScreenAdController::OnOpened() {
  _overlay->SetActive(false);
  Log::Info("{} ad full screen content opened.", _names.leading);
}

void FullScreenAdController::OnClosed() {
  // CanShowAd is virtual, so an app open ad that has expired is replaced here as well.
  if (!CanShowAd()) LoadAd();
  _overlay->SetActive(false);
  Log::Info("{} ad full screen content closed.", _names.leading);
}

// Takes the overlay down so that it does not stay over the screen. No load starts here; a later
// ShowAd starts one if CanShowAd is false by then.
void FullScreenAdController::OnFailedToOpen(const std::string& error) {
  _overlay->SetActive(false);
  Log::Error("{} ad failed to open full screen content with error : {}", _names.leading, error);
}

void InterstitialAdController::Describe(Schema<InterstitialAdController>& schema) {
  schema.Extends<FullScreenAdController>();
}

// The three wordings serve the log: one to start a sentence, one for within it, and one for a load
// that brings neither ad nor error.
InterstitialAdController::InterstitialAdController()
    : FullScreenAdController(AdFormat::Interstitial, {"Interstitial", "interstitial",
                                                      "Interstitial load event fired with"}) {}

void RewardedAdController::Describe(Schema<RewardedAdController>& schema) {
  schema.Extends<FullScreenAdController>();
}

RewardedAdController::RewardedAdController()
    : FullScreenAdController(AdFormat::Rewarded,
                             {"Rewarded", "rewarded", "Rewarded load event fired with"}) {}

// The event belongs to the ad, so each newly loaded one has to be connected.
void RewardedAdController::OnAdLoaded(IFullScreenAd& ad) {
  ad.rewardEarned.Add(this, &RewardedAdController::OnRewardEarned);
}

void RewardedAdController::OnRewardEarned(int amount, const std::string& type) {
  // The callback is taken out before it is called, so a second reward cannot run it again, and one
  // that it sets for the next ad is kept.
  std::exchange(_onUserEarnedRewardEvent, {})();
  Log::Info("Rewarded ad granted a reward: {} {}", amount, type);
}

void RewardedInterstitialAdController::Describe(Schema<RewardedInterstitialAdController>& schema) {
  schema.Extends<RewardedAdController>();
}

RewardedInterstitialAdController::RewardedInterstitialAdController()
    : RewardedAdController(AdFormat::RewardedInterstitial,
                           {"Rewarded interstitial", "rewarded interstitial",
                            "Rewarded interstitial load event fired with"}) {}

void AppOpenAdController::Describe(Schema<AppOpenAdController>& schema) {
  schema.Extends<FullScreenAdController>();
}

AppOpenAdController::AppOpenAdController()
    : FullScreenAdController(AdFormat::AppOpen,
                             {"App open", "app open", "App open ad load event fired with "}) {}

void AppOpenAdController::OnCreated() {
  Device::OnForegroundChanged().Add(this, &AppOpenAdController::OnAppStateChanged);
}

// An ad loaded at second 1000 expires at 15400: it can still be shown at 15399, but not at 15400.
bool AppOpenAdController::CanShowAd() const {
  return FullScreenAdController::CanShowAd() && Clock::UnixSeconds() < _expireTime;
}

void AppOpenAdController::OnAdLoaded(IFullScreenAd&) {
  _expireTime = Clock::UnixSeconds() + kAppOpenTimeoutSeconds;
}

// Shows the ad only if the device limits report enough memory; otherwise this writes a log line
// and the overlay stays untouched.
void AppOpenAdController::Present() {
  if (AdsController::Instance().Limits().IsMemorySufficient()) {
    StartRoutine(PresentAfterOverlay());
  } else {
    Log::Info("Showing app open ad Memory Sufficient.");
  }
}

// Puts the overlay up for two real seconds before the ad. It is not taken down here but by
// OnOpened, or by OnFailedToOpen if the ad does not come up.
Routine AppOpenAdController::PresentAfterOverlay() {
  Log::Info("Showing app open ad.");
  Overlay().SetActive(true);
  co_await RealSeconds(kAppOpenOverlaySeconds);
  Ad().Show();
}

void AppOpenAdController::OnAppStateChanged(bool isForeground) {
  Log::Info("App State changed to : {} IS Another Ad open : {}",
            isForeground ? "Foreground" : "Background", AdsController::isAnyAdShowing);
  // Without the check on the flag, a return to the foreground while another ad is showing would
  // ask for an app open ad as well.
  if (isForeground && !AdsController::isAnyAdShowing) AdsController::Instance().ShowOpenApp();
}

void BannerViewController::Describe(Schema<BannerViewController>& schema) {
  schema.Extends<AdUnitController>();
}

// The unit is picked when the view is created, and later loads reuse that same view.
IBannerView& BannerViewController::View() {
  if (!_view) {
    Log::Info("Creating banner view.");
    _view = Services::Ads().CreateBanner(_format, UnitId());
    Log::Info("Banner view created.");
  }
  return *_view;
}

void BannerViewController::LoadAd() {
  IBannerView& view = View();
  Log::Info("Loading banner ad.");
  // Set before the load starts, so that a failure reported at once can still clear it.
  _isRequested = true;
  view.Load({this, &BannerViewController::OnLoadFinished});
}

void BannerViewController::OnLoadFinished(const ServiceError& error) {
  if (error) {
    // Lets the next ShowAd load again. After a success the flag stays set, and ShowAd goes
    // straight to showing the view.
    _isRequested = false;
    Log::Error("Banner view failed to load an ad with error : {}", *error);
  } else {
    Log::Info("Banner view loaded an ad with response : {}", _view->Response());
  }
}

void BannerViewController::ShowAd() {
  // Also ensures that `_view` exists below, since the flag is set only after LoadAd has created
  // it. The view may be shown before its ad has arrived.
  if (!_isRequested) LoadAd();
  Log::Info("Showing banner view.");
  _isShowing = true;
  _view->SetShown(true);
}

void BannerViewController::HideAd() {
  // Hiding a banner that was never created does nothing, and in particular does not create one.
  if (!_view) return;
  Log::Info("Hiding banner view.");
  _isShowing = false;
  _view->SetShown(false);
}

void NativeBannerViewController::Describe(Schema<NativeBannerViewController>& schema) {
  schema.Extends<BannerViewController>();
}

}  // namespace paws::shell
