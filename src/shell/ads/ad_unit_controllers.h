#pragma once

#include <memory>
#include <string>

#include "platform/scene/component.h"
#include "platform/services/advertising.h"

namespace paws::shell {

/// Base of the controllers that load and show one kind of advertisement.
class AdUnitController : public Component {
 public:
  static void Describe(Schema<AdUnitController>& schema);

 protected:
  /// The unit to ask for on this device.
  const std::string& UnitId() const;

 private:
  std::string _adUnitId;
  std::string _adUnitIdStatic;
};

/// A kind that covers the screen. Its overlay goes away once an advertisement opens or cannot, and
/// the next one is loaded when it closes.
class FullScreenAdController : public AdUnitController {
 public:
  static void Describe(Schema<FullScreenAdController>& schema);

  void LoadAd();
  virtual bool CanShowAd() const { return _ad && _ad->CanShow(); }
  void ShowAd();
  SceneObject& Overlay() const { return *_overlay; }

 protected:
  /// How the log speaks of a kind.
  struct Names {
    std::string_view leading;
    std::string_view inSentence;
    std::string_view emptyLoad;
  };

  FullScreenAdController(AdFormat format, Names names) : _format(format), _names(names) {}
  virtual void OnAdLoaded(IFullScreenAd& /*ad*/) {}
  /// Shows an advertisement that is known to be ready.
  virtual void Present();
  IFullScreenAd& Ad() const { return *_ad; }

 private:
  void OnLoadFinished(std::shared_ptr<IFullScreenAd> ad, const ServiceError& error);
  void OnOpened();
  void OnClosed();
  void OnFailedToOpen(const std::string& error);

  AdFormat _format;
  Names _names;
  Ref<SceneObject> _overlay;
  std::shared_ptr<IFullScreenAd> _ad;
};

class InterstitialAdController final : public FullScreenAdController {
 public:
  static void Describe(Schema<InterstitialAdController>& schema);
  InterstitialAdController();
};

class RewardedAdController : public FullScreenAdController {
 public:
  static void Describe(Schema<RewardedAdController>& schema);
  RewardedAdController();

  /// Replaces what the next advertisement that is watched pays.
  void SetOnUserEarnedRewardEvent(Delegate<> reward) {
    _onUserEarnedRewardEvent = std::move(reward);
  }

 protected:
  using FullScreenAdController::FullScreenAdController;

 private:
  void OnAdLoaded(IFullScreenAd& ad) override;
  void OnRewardEarned(int amount, const std::string& type);

  Delegate<> _onUserEarnedRewardEvent;
};

/// An interstitial that pays when it is watched to its end. The shipped scenes have none.
class RewardedInterstitialAdController final : public RewardedAdController {
 public:
  static void Describe(Schema<RewardedInterstitialAdController>& schema);
  RewardedInterstitialAdController();
};

/// Shown near the end of the splash, and when the game comes back to the foreground.
class AppOpenAdController final : public FullScreenAdController {
 public:
  static void Describe(Schema<AppOpenAdController>& schema);
  AppOpenAdController();

  bool CanShowAd() const override;

 private:
  void OnCreated() override;
  void OnAdLoaded(IFullScreenAd& ad) override;
  void Present() override;
  Routine PresentAfterOverlay();
  void OnAppStateChanged(bool isForeground);

  int64_t _expireTime = 0;  // Unix seconds
};

/// The strip along an edge of the screen.
class BannerViewController : public AdUnitController {
 public:
  static void Describe(Schema<BannerViewController>& schema);
  BannerViewController() = default;

  void LoadAd();
  void ShowAd();
  void HideAd();
  void SetPosition(AdPosition position) { View().SetPosition(position); }
  bool IsShowing() const { return _isShowing; }

 protected:
  explicit BannerViewController(BannerFormat format) : _format(format) {}

 private:
  void OnDestroyed() override { _view.reset(); }
  IBannerView& View();
  void OnLoadFinished(const ServiceError& error);

  BannerFormat _format = BannerFormat::Strip;
  std::unique_ptr<IBannerView> _view;
  bool _isRequested = false;
  bool _isShowing = false;
};

/// The larger banner that some panels show in place of the strip.
class NativeBannerViewController final : public BannerViewController {
 public:
  static void Describe(Schema<NativeBannerViewController>& schema);
  NativeBannerViewController() : BannerViewController(BannerFormat::Native) {}
};

}  // namespace paws::shell
