#pragma once

#include <array>

#include "platform/scene/component.h"
#include "shell/ads/remote_config_ads_data.h"

namespace paws {
class Image;
}

namespace paws::shell {

/// Base of the panels that promote other titles, each as a background and three icons.
class CrossPromotionPanel : public Component {
 public:
  static void Describe(Schema<CrossPromotionPanel>& schema);

  /// Opens the store page of the title that is shown.
  void OpenStorePage() const;

 protected:
  std::vector<const BannerCpData*> UsedTitles(CpPanel panel) const;
  void Show(const BannerCpData& title);
  /// Shows the panel's titles in turn for good, or hides the panel if it has none.
  Routine Rotate(CpPanel panel);

 private:
  const RemoteConfigAdsData* _remoteConfigAdsData = nullptr;
  Ref<Image> _background;
  std::array<Ref<Image>, 3> _icons;
  const BannerCpData* _shown = nullptr;
};

class BannerCp final : public CrossPromotionPanel {
 public:
  static void Describe(Schema<BannerCp>& schema);

 private:
  void OnEnabled() override { StartRoutine(Rotate(CpPanel::Banner)); }
};

class BannerNativeCp final : public CrossPromotionPanel {
 public:
  static void Describe(Schema<BannerNativeCp>& schema);

 private:
  void OnEnabled() override { StartRoutine(Rotate(CpPanel::Native)); }
};

/// Shows one title over the paused game.
class InterstitialCPController final : public CrossPromotionPanel {
 public:
  static void Describe(Schema<InterstitialCPController>& schema);

  void Close();

 private:
  void OnEnabled() override;
};

}  // namespace paws::shell
