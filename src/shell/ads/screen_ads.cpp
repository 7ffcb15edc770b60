/*
 * Ties banners to the life of scene objects: components ask the shared `AdsController` to show or
 * hide them as their objects start, appear and go away. Those that replace or clear banners first
 * note what was showing, since that decides what they bring back on disable. Once the main loop is
 * quitting, disabling a component no longer shows or hides any banner.
 */
#include "shell/ads/screen_ads.h"

#include "platform/content/schema.h"
#include "platform/scene/main_loop.h"
#include "shell/ads/ads_controller.h"
#include "shell/scenes/game_utils.h"

namespace paws::shell {

void AdRequestRemaining::OnStarted() {
  AdsController& ads = AdsController::Instance();
  // `exchange` sets the flag and returns its old value, so the requests are skipped once it has
  // been set. It belongs to `GameUtils` and not to this component, so later instances see it too.
  if (!std::exchange(GameUtils::isGameStarted, true)) {
    ads.RequestRewardBasedVideo();
    ads.RequestBannerNative();
    ads.HideBannerNative();
  }
  ads.IsUpdateVersionAvailable();
  ads.ShowBanner();
}

void BannerPosition::Describe(Schema<BannerPosition>& schema) {
  schema.Field("isBannerDisable", &BannerPosition::_isBannerDisable);
  schema.Field("adPosition", &BannerPosition::_adPosition);
}

// Nothing undoes this on disable: the banner stays hidden or moved after the object has gone.
void BannerPosition::OnEnabled() {
  AdsController& ads = AdsController::Instance();
  if (_isBannerDisable) {
    ads.HideBanner();
    return;
  }
  ads.ShowBanner();
  ads.ChangeBannerPosition(_adPosition);
}

void NativeAD::OnEnabled() { AdsController::Instance().ShowBannerNative(); }

void NativeAD::OnDisabled() {
  if (!MainLoop::IsQuitting()) AdsController::Instance().HideBannerNative();
}

void NativeAdScript::Describe(Schema<NativeAdScript>& schema) {
  schema.Field("delay", &NativeAdScript::_delay).AtLeast(0);  // real seconds
  schema.Field("isNative", &NativeAdScript::_isNative);
  schema.Field("isCpBanner", &NativeAdScript::_isCpBanner);
}

void NativeAdScript::OnEnabled() {
  // Has to be read before the routine hides the banner, or there would be nothing to restore.
  _wasBannerShowing = AdsController::Instance().IsBannerShow();
  StartRoutine(ReplaceBanner());
}

// With both flags set, both replacements are shown; with neither, the ordinary banner stays.
Routine NativeAdScript::ReplaceBanner() {
  co_await Until([] { return !AdsController::Instance().IsLoadingScreenActive(); });
  co_await RealSeconds(_delay);
  AdsController& ads = AdsController::Instance();
  if (_isNative || _isCpBanner) ads.HideBanner();
  if (_isNative) ads.ShowBannerNative();
  if (_isCpBanner) ads.ShowBannerCp();
}

void NativeAdScript::OnDisabled() {
  if (MainLoop::IsQuitting()) return;
  AdsController& ads = AdsController::Instance();
  if (_wasBannerShowing) ads.ShowBanner();
  if (_isNative) ads.HideBannerNative();
  if (_isCpBanner) ads.HideBannerCp();
}

void OpenAppChecker::OnEnabled() {
  AdsController& ads = AdsController::Instance();
  _hadBanner = ads.IsBannerShow();
  _hadNative = ads.IsNativeBannerShow();
  _hadCpBanner = ads.IsBannerCPShowing();
  _hadCpNative = ads.IsBannerNativeCPShowing();
  AdsController::isAnyAdShowing = true;
  if (_hadBanner) ads.HideBanner();
  if (_hadNative) ads.HideBannerNative();
  if (_hadCpBanner) ads.HideBannerCp();
  if (_hadCpNative) ads.HideCPNative();
}

void OpenAppChecker::OnDisabled() {
  // Cleared even when quitting, as the flag is static and needs no controller instance.
  AdsController::isAnyAdShowing = false;
  if (MainLoop::IsQuitting()) return;
  AdsController& ads = AdsController::Instance();
  // The ordinary banner may already be back by now, and is then left alone.
  if (_hadBanner && !ads.IsBannerShow()) ads.ShowBanner();
  if (_hadNative) ads.ShowBannerNative();
  if (_hadCpBanner) ads.ShowBannerCp();
  if (_hadCpNative) ads.ShowCPNative();
}

}  // namespace paws::shell
