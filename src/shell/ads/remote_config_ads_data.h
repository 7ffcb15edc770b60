#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/content/resources.h"
#include "platform/core/enum_names.h"
#include "platform/render/sprite.h"

namespace paws {
class IRemoteConfig;
}  // namespace paws

namespace paws::shell {

// Each name below is also the key of its remote value.

/// The advertising network's kinds of advertisement.
enum class RemoteConfigAdsKey_Admob {
  OpenApp,
  Banner,
  BannerNative,
  Interstitial,
  Interstitial_Campaign,
  Rewarded,
};
PAWS_ENUM_NAMES(RemoteConfigAdsKey_Admob, OpenApp, Banner, BannerNative, Interstitial,
                Interstitial_Campaign, Rewarded)
using AdKind = RemoteConfigAdsKey_Admob;

/// The switch of one kind of advertisement.
struct AdmobAd {
  static void Describe(Schema<AdmobAd>& schema);

  AdKind remoteConfigAdsKey = AdKind::OpenApp;
  bool isUsed = false;
};

/// A cross-promotion switch: that of a whole panel, or of one promoted title on it.
struct CpAd {
  static void Describe(Schema<CpAd>& schema);

  std::string remoteConfigAdsKey;
  bool isUsed = false;
};

/// One promoted title.
struct BannerCpData : CpAd {
  static void Describe(Schema<BannerCpData>& schema);

  Sprite adbg;
  std::array<Sprite, 3> icons;
  std::string adPackageName;
};

enum class CpPanel { Banner, Native, Interstitial };

/// The advertising switches. The asset's own values hold until remote ones arrive.
class RemoteConfigAdsData final : public Asset {
 public:
  static void Describe(Schema<RemoteConfigAdsData>& schema);

  /// Whatever has no switch is off.
  bool AdmobAdstatus(AdKind kind) const;
  /// These take the key of a promoted title, or by default that of the whole panel.
  bool BannerCPAdstatus(std::string_view key = "CP_Banner") const {
    return CpAdstatus(CpPanel::Banner, key);
  }
  bool NativeCPAdstatus(std::string_view key = "CP_Native") const {
    return CpAdstatus(CpPanel::Native, key);
  }
  bool InterstitialCPAdstatus(std::string_view key = "CP_Interstitial") const {
    return CpAdstatus(CpPanel::Interstitial, key);
  }
  /// The titles that are switched on for a panel.
  std::vector<const BannerCpData*> UsedTitles(CpPanel panel) const;

  /// The newest published version, as a decimal number.
  const std::string& UpdateVersionStatus() const { return _isUpdateVersionUsed; }
  bool InternetWarningStatus() const { return _isInternetWarningUsed; }

  /// Takes every switch from the active remote values.
  void UpdateRemoteData(const IRemoteConfig& remote);

 private:
  struct Panel {
    static void Describe(Schema<Panel>& schema);

    std::vector<CpAd> switches;
    std::vector<BannerCpData> titles;
  };

  bool CpAdstatus(CpPanel panel, std::string_view key) const;
  /// Gives each promoted title the state of its switch.
  void AllCPAdStatus();

  std::vector<AdmobAd> _admobAd;
  std::array<Panel, 3> _panels;  // in the order of `CpPanel`
  std::string _isUpdateVersionUsed;
  bool _isInternetWarningUsed = false;
};

}  // namespace paws::shell
