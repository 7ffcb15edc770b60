/*
 * Answers which advertisements are switched on, from switches that load with the asset and are
 * later overwritten by remote values. Queries share one lookup by key, in which a missing switch
 * counts as off. A promoted title carries a flag of its own, which an update copies from the
 * matching switch of the same panel, so switches have to be refreshed before titles.
 */
#include "shell/ads/remote_config_ads_data.h"

#include <algorithm>

#include "platform/content/schema.h"
#include "platform/services/remote_config.h"

namespace paws::shell {
namespace {

// The first entry with the key decides; a later duplicate has no effect.
template <class Switch, class Key>
bool IsUsed(const std::vector<Switch>& switches, const Key& key) {
  const auto found = std::ranges::find_if(
      switches, [&key](const Switch& entry) { return entry.remoteConfigAdsKey == key; });
  return found != switches.end() && found->isUsed;
}

}  // namespace

void AdmobAd::Describe(Schema<AdmobAd>& schema) {
  schema.Field("key", &AdmobAd::remoteConfigAdsKey).Required();
  schema.Field("isUsed", &AdmobAd::isUsed);
}

void CpAd::Describe(Schema<CpAd>& schema) {
  schema.Field("key", &CpAd::remoteConfigAdsKey).Required();
  schema.Field("isUsed", &CpAd::isUsed);
}

void BannerCpData::Describe(Schema<BannerCpData>& schema) {
  schema.Extends<CpAd>();
  schema.Field("adbg", &BannerCpData::adbg).Required();
  schema.Field("icons", &BannerCpData::icons).Required();
  schema.Field("adPackageName", &BannerCpData::adPackageName).Required();
}

void RemoteConfigAdsData::Panel::Describe(Schema<Panel>& schema) {
  schema.Field("switches", &Panel::switches);
  schema.Field("titles", &Panel::titles);
}

void RemoteConfigAdsData::Describe(Schema<RemoteConfigAdsData>& schema) {
  schema.Field("admobAd", &RemoteConfigAdsData::_admobAd);
  schema.Field("crossPromotion", &RemoteConfigAdsData::_panels);  // banner, native, interstitial
  schema.Field("isUpdateVersionUsed", &RemoteConfigAdsData::_isUpdateVersionUsed);
  schema.Field("isInternetWarningUsed", &RemoteConfigAdsData::_isInternetWarningUsed);
}

bool RemoteConfigAdsData::AdmobAdstatus(AdKind kind) const { return IsUsed(_admobAd, kind); }

bool RemoteConfigAdsData::CpAdstatus(CpPanel panel, std::string_view key) const {
  // The panel's enum value is its index, so Native reads the second entry, 1. A value outside the
  // array makes `at` throw.
  return IsUsed(_panels.at(static_cast<size_t>(panel)).switches, key);
}

// The pointers lead into the stored titles, so they hold only while those lists are not resized or
// replaced. `UpdateRemoteData` changes flags in place: the pointers survive it, but a title
// returned earlier may since have been switched off.
std::vector<const BannerCpData*> RemoteConfigAdsData::UsedTitles(CpPanel panel) const {
  std::vector<const BannerCpData*> used;
  for (const BannerCpData& title : _panels.at(static_cast<size_t>(panel)).titles) {
    if (title.isUsed) used.push_back(&title);
  }
  return used;
}

void RemoteConfigAdsData::UpdateRemoteData(const IRemoteConfig& remote) {
  for (AdmobAd& ad : _admobAd) ad.isUsed = remote.GetBool(EnumName(ad.remoteConfigAdsKey));
  for (Panel& panel : _panels) {
    for (CpAd& ad : panel.switches) ad.isUsed = remote.GetBool(ad.remoteConfigAdsKey);
  }
  // Has to follow the loops above, because it reads the switches they have just set.
  AllCPAdStatus();
  _isUpdateVersionUsed = remote.GetString("VersionUpdate");
  _isInternetWarningUsed = remote.GetBool("InternetWarning");
}

void RemoteConfigAdsData::AllCPAdStatus() {
  for (Panel& panel : _panels) {
    for (BannerCpData& title : panel.titles) {
      // A title without a switch under its key goes off here, even if the asset had it on.
      title.isUsed = IsUsed(panel.switches, title.remoteConfigAdsKey);
    }
  }
}

}  // namespace paws::shell
