/*
 * Fills the cross-promotion panels from the titles that the remote config data marks for each of
 * them. The banner and native panels start Rotate when enabled, while the interstitial picks one
 * title at random. Show remembers the current title, and OpenStorePage uses it.
 */
#include "shell/ads/cross_promotion.h"

#include "platform/content/schema.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/services/device.h"
#include "platform/ui/image.h"

namespace paws::shell {
namespace {

constexpr float kSecondsPerTitle = 3;

}  // namespace

void CrossPromotionPanel::Describe(Schema<CrossPromotionPanel>& schema) {
  schema.Field("remoteConfigAdsData", &CrossPromotionPanel::_remoteConfigAdsData).Required();
  schema.Field("background", &CrossPromotionPanel::_background).Required();
  schema.Field("icons", &CrossPromotionPanel::_icons).Required();
}

void CrossPromotionPanel::OpenStorePage() const {
  if (_shown != nullptr) Device::OpenStorePage(_shown->adPackageName);
}

std::vector<const BannerCpData*> CrossPromotionPanel::UsedTitles(CpPanel panel) const {
  return _remoteConfigAdsData->UsedTitles(panel);
}

void CrossPromotionPanel::Show(const BannerCpData& title) {
  // Keeps a pointer, not a copy, so the title must outlive its time on the panel. It also needs an
  // icon for each of the three slots.
  _shown = &title;
  _background->SetSprite(title.adbg);
  for (size_t i = 0; i < _icons.size(); ++i) _icons.at(i)->SetSprite(title.icons.at(i));
}

Routine CrossPromotionPanel::Rotate(CpPanel panel) {
  const std::vector<const BannerCpData*> titles = UsedTitles(panel);
  // Also guards the remainder below against division by zero.
  if (titles.empty()) {
    Object().SetActive(false);
    co_return;
  }
  for (size_t turn = 0;; ++turn) {
    // With two titles the turns 0, 1, 2, 3 show the first, second, first and second, three real
    // seconds each, even while the game is paused.
    Show(*titles[turn % titles.size()]);
    co_await RealSeconds(kSecondsPerTitle);
  }
}

void BannerCp::Describe(Schema<BannerCp>& schema) {
  schema.Extends<CrossPromotionPanel>();
  schema.Operation("GameOpenLink", &BannerCp::OpenStorePage);
}

void BannerNativeCp::Describe(Schema<BannerNativeCp>& schema) {
  schema.Extends<CrossPromotionPanel>();
  schema.Operation("RateLinks", &BannerNativeCp::OpenStorePage);
}

void InterstitialCPController::Describe(Schema<InterstitialCPController>& schema) {
  schema.Extends<CrossPromotionPanel>();
  schema.Operation("RateLinks", &InterstitialCPController::OpenStorePage);
  schema.Operation("Close", &InterstitialCPController::Close);
}

void InterstitialCPController::OnEnabled() {
  const std::vector<const BannerCpData*> titles = UsedTitles(CpPanel::Interstitial);
  if (titles.empty()) {
    // Closing, not just hiding, also lifts the pause set by whoever opened the panel.
    Close();
  } else {
    Show(*Random::Pick(titles));
  }
}

void InterstitialCPController::Close() {
  Time::SetScale(1);
  Object().SetActive(false);
}

}  // namespace paws::shell
