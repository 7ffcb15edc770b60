#pragma once

// Components that a screen or a panel carries, to say which banners go with it.

#include "platform/scene/component.h"
#include "platform/services/ad_position.h"

namespace paws::shell {

/// On a main screen: makes the once-per-run requests, checks the version and shows the banner.
class AdRequestRemaining final : public Component {
 private:
  void OnStarted() override;
};

/// Moves or hides the banner when its object appears.
class BannerPosition final : public Component {
 public:
  static void Describe(Schema<BannerPosition>& schema);

 private:
  void OnEnabled() override;

  bool _isBannerDisable = false;
  AdPosition _adPosition = AdPosition::Bottom;
};

/// Shows the native banner while its object is active.
class NativeAD final : public Component {
 private:
  void OnEnabled() override;
  void OnDisabled() override;
};

/// A moment after its object appears, puts the native or the cross-promotion banner in place of
/// the ordinary one, which comes back afterwards.
class NativeAdScript final : public Component {
 public:
  static void Describe(Schema<NativeAdScript>& schema);

 private:
  void OnEnabled() override;
  void OnDisabled() override;
  Routine ReplaceBanner();

  float _delay = 0;
  bool _isNative = false;
  bool _isCpBanner = false;
  bool _wasBannerShowing = false;
};

/// On anything that covers the screen for an advertisement: clears the banners away meanwhile.
class OpenAppChecker final : public Component {
 private:
  void OnEnabled() override;
  void OnDisabled() override;

  bool _hadBanner = false;
  bool _hadNative = false;
  bool _hadCpBanner = false;
  bool _hadCpNative = false;
};

}  // namespace paws::shell
