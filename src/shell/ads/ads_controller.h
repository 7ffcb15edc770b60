#pragma once

#include <string>
#include <vector>

#include "platform/services/advertising.h"
#include "shell/ads/device_limits.h"
#include "shell/ads/remote_config_ads_data.h"
#include "shell/scenes/scene_object_singleton.h"

namespace paws::shell {

class AppOpenAdController;
class BannerViewController;
class ConsentController;
class InterstitialAdController;
class NativeBannerViewController;
class OnAdsInitializerAdded;
class RewardedAdController;
class VersionUpdater;

/// The game's one door to advertising. It lives for the whole run. Whatever cannot be shown is
/// skipped and its overlay hidden, so a caller never has to check first.
class AdsController final : public SceneObjectSingleton<AdsController> {
 public:
  static void Describe(Schema<AdsController>& schema);
  /// The registered one, else one in the loaded scenes, else a copy of "Prefabs/AdsController".
  static AdsController& Instance();
  /// A full-screen advertisement, or the overlay before one, covers the screen.
  static inline bool isAnyAdShowing = false;

  bool AdAvailability() const;
  /// Advertisements are available, and the remote switch of this kind is on.
  bool IsSwitchedOn(AdKind kind) const;
  const DeviceLimits& Limits() const { return _limits; }

  void ShowOpenApp();

  void ShowBanner();
  void HideBanner();
  void ChangeBannerPosition(AdPosition position);
  bool IsBannerShow() const;
  void ShowBannerNative();
  void HideBannerNative();
  bool IsNativeBannerShow() const;

  void ShowInterstitial();
  void ShowInterstitialCampaign();
  /// These show the loading overlay for two real seconds first, and return at once.
  void ShowInterstitialWithLoading();
  void ShowInterstitialCampaignWithLoading();
  /// The same for a routine to await: it ends when the overlay is gone, or at once if the kind
  /// (`Interstitial` or `Interstitial_Campaign`) is not switched on.
  Routine InterstitialBreak(AdKind kind);
  bool IsLoadingScreenActive() const;

  /// What a rewarded button does. `reward` is called once, if the advertisement is watched to its
  /// end; when there is none to watch, the player is told so.
  void OfferReward(Delegate<> reward);
  bool IsRewaredVideo() const;
  void AddRewardEvent(Delegate<> reward);
  void ShowWatchVideoAD();
  /// The rewarded routine for a caller that names its network: the overlay, three real seconds,
  /// then the advertisement if the network is ours ("Admob"); for any other the overlay just goes.
  void DelayAd(const std::string& network);
  void ShowRewaredVideo();

  void RequestOpenApp();
  void RequestInterstitial();
  void RequestBanner();
  void RequestBannerNative();
  void RequestRewardBasedVideo();

  /// Pauses the game until the panel is closed.
  void ShowCPInterstitial();
  void HideCPInterstitial() { _cpInterstitalAd->SetActive(false); }
  bool IsCPInterstitialShowing() const { return _cpInterstitalAd->ActiveSelf(); }
  void ShowBannerCp();
  void HideBannerCp() { _cpBannerAd->SetActive(false); }
  bool IsBannerCPShowing() const { return _cpBannerAd->ActiveSelf(); }
  void ShowCPNative();
  void HideCPNative() { _cpNativeAd->SetActive(false); }
  bool IsBannerNativeCPShowing() const { return _cpNativeAd->ActiveSelf(); }

  void IsUpdateVersionAvailable();
  /// The connection warning's button.
  void TryAgain();

 private:
  void OnEnabled() override;
  void OnStarted() override;
  void OnDisabled() override;

  void Initialize();
  void OnConsentGathered(const ServiceError& error);
  void InitializeNetwork();
  void OnNetworkInitialized(const IAdNetwork::Status& status);
  Routine RequestFirstAds();
  Routine WatchConnection();
  Routine DelayedInterstitial(AdKind kind);
  Routine DelayedRewarded(bool shows);
  void ShowInterstitialIf(bool allowed);

  bool _isUmpUsed = true;
  bool _isOpenAppAdUsed = true;
  bool _isBannerAdUsed = true;
  bool _isNativeAdUsed = true;
  bool _isInterstitialAdUsed = true;
  bool _isRewardedAdUsed = true;
  bool _testAd = false;
  std::vector<std::string> _testDeviceIds;
  float _pingInterval = 5;
  DeviceLimits _limits;
  OnAdsInitializerAdded* _adsInitAddedEvents = nullptr;
  RemoteConfigAdsData* _remoteConfigAdsData = nullptr;

  Ref<ConsentController> _consentController;
  Ref<AppOpenAdController> _openAdController;
  Ref<BannerViewController> _banner;
  Ref<NativeBannerViewController> _nativeBanner;
  Ref<InterstitialAdController> _interstitial;
  Ref<RewardedAdController> _rewardedAd;

  Ref<SceneObject> _cpBannerAd;
  Ref<SceneObject> _cpNativeAd;
  Ref<SceneObject> _cpInterstitalAd;
  Ref<SceneObject> _rewardNoti;
  Ref<SceneObject> _internetWarningPannel;
  Ref<VersionUpdater> _updateVersionPannel;

  bool _isAdmobInitialized = false;
  RoutineHandle _connectionWatch;
};

}  // namespace paws::shell
