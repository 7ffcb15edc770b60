/*
 * Plays an ad network and a consent service with cards and banners built from prefabs. Loading and
 * updating answer through `Later`, with errors driven by the online state and the `fails...`
 * flags. A loaded full-screen ad raises its events as its card opens and closes, while a banner
 * keeps its screen in step with its own flags. The player's consent is kept in `Prefs`.
 */
#include "platform/services/local/local_advertising.h"

#include "platform/content/resources.h"
#include "platform/content/template.h"
#include "platform/services/local/service_card.h"
#include "platform/storage/prefs.h"

namespace paws {
namespace {

constexpr const char* kConsentKey = "AdConsent";

// Moves the new object out of the current scene, so that a scene load does not take an open card
// or banner with it.
SceneObject& ShowAcrossLoads(const std::string& name) {
  SceneObject& object = Template::Load("Prefabs/Services/" + name).Instantiate();
  object.KeepAcrossLoads();
  return object;
}

}  // namespace

// `Show` calls `shared_from_this`, so an ad must be owned by a `shared_ptr`, as `Load` arranges.
// It holds a plain reference to the network, which must outlive it.
class LocalAdNetwork::FullScreenAd final : public IFullScreenAd,
                                           public std::enable_shared_from_this<FullScreenAd> {
 public:
  FullScreenAd(LocalAdNetwork& network, AdFormat format, std::string unitId)
      : _network(network), _format(format), _unitId(std::move(unitId)) {}

  std::string Response() const override { return "placeholder for " + _unitId; }
  bool CanShow() const override { return !_isUsed; }

  void Show() override {
    // The exchange comes first, so a failed opening also uses the ad up: `CanShow` is false
    // afterwards and another `Show` fails again.
    if (std::exchange(_isUsed, true) || _network.failsToOpen) {
      failedToOpen.Raise("The advertisement cannot be shown");
      return;
    }
    opened.Raise();
    const bool isRewarded =
        _format == AdFormat::Rewarded || _format == AdFormat::RewardedInterstitial;
    auto& card = ShowAcrossLoads(isRewarded ? "RewardedCard" : "AdCard").Require<ServiceCard>();
    // The captured pointer keeps the ad alive until the card closes, even if the caller has
    // dropped it. The reward is raised before `closed`, and `wasWatched` counts only for the
    // rewarded formats.
    card.OnClosed().Add([self = shared_from_this(), isRewarded](bool wasWatched) {
      if (isRewarded && wasWatched) self->rewardEarned.Raise(1, "Reward");
      self->closed.Raise();
    });
  }

 private:
  LocalAdNetwork& _network;
  AdFormat _format;
  std::string _unitId;
  bool _isUsed = false;
};

class LocalAdNetwork::BannerView final : public IBannerView, public LocalService {
 public:
  BannerView(LocalAdNetwork& network, BannerFormat format, std::string unitId)
      : _network(network), _format(format), _unitId(std::move(unitId)) {}
  ~BannerView() override {
    // The screen survives scene loads, so the view has to remove it. The reference is empty if the
    // banner was never visible.
    if (_screen) _screen->Destroy();
  }

  void Load(Delegate<ServiceError> done) override {
    Later([this, done] {
      const ServiceError error = _network.LoadError();
      // A failed reload clears the flag, so a banner already on the screen is hidden before `done`
      // hears of the error.
      _isLoaded = !error;
      Refresh();
      done(error);
    });
  }
  std::string Response() const override { return "placeholder for " + _unitId; }
  void SetShown(bool shown) override {
    _isShown = shown;
    Refresh();
  }
  void SetPosition(AdPosition position) override {
    _height = position == AdPosition::Top ? 1 : position == AdPosition::Center ? 0.5F : 0;
    Refresh();
  }

 private:
  // Brings the screen in line with the flags and the height. The screen is made the first time the
  // banner is both loaded and shown; until then a new position is only remembered in `_height`.
  void Refresh() {
    const bool isVisible = _isLoaded && _isShown;
    if (isVisible && !_screen) {
      _screen = &ShowAcrossLoads(_format == BannerFormat::Strip ? "Banner" : "NativeBanner");
    }
    if (!_screen) return;
    _screen->SetActive(isVisible);
    RectTransform& rect = _screen->Child(0).GetRect();
    // One point serves as both anchors and as the pivot, so the banner lies against its edge from
    // the inside. At height 1 its top edge meets the parent's top, at 0 its bottom meets the
    // bottom, given an anchored position of zero.
    const Vec2 anchor{0.5F, _height};
    rect.SetAnchors(anchor, anchor);
    rect.SetPivot(anchor);
  }

  LocalAdNetwork& _network;
  BannerFormat _format;
  std::string _unitId;
  Ref<SceneObject> _screen;
  float _height = 0;  // from the bottom of the screen, 0, to its top, 1
  bool _isLoaded = false;
  bool _isShown = false;
};

void LocalAdNetwork::Initialize(Delegate<Status> done) {
  Later([this, done] {
    const std::vector<Adapter> adapters{{"Placeholder", "Ready"}};
    // `Status` is spelled out because a plain vector and `nullopt` have no common type for the
    // conditional.
    done(IsOnline() && !failsToInitialize ? Status(adapters) : std::nullopt);
  });
}

void LocalAdNetwork::Load(AdFormat format, const std::string& unitId,
                          Delegate<std::shared_ptr<IFullScreenAd>, ServiceError> done) {
  Later([this, format, unitId, done] {
    // Asked inside the delayed step, so the flags count as they stand then. The caller gets either
    // an ad or an error, not both.
    const ServiceError error = LoadError();
    done(error ? nullptr : std::make_shared<FullScreenAd>(*this, format, unitId), error);
  });
}

std::unique_ptr<IBannerView> LocalAdNetwork::CreateBanner(BannerFormat format,
                                                          const std::string& unitId) {
  return std::make_unique<BannerView>(*this, format, unitId);
}

ServiceError LocalAdNetwork::LoadError() const {
  if (!IsOnline()) return kOffline;
  if (failsToLoad) return "No advertisement is on offer";
  return std::nullopt;
}

ConsentStatus LocalConsent::Status() const {
  // Only a stored 1 settles the matter; with any other value the configuration decides.
  if (Prefs::GetInt(kConsentKey) == 1) return ConsentStatus::Obtained;
  const bool isRequired = Resources::Open("Configs/Services/Consent")["required"].Bool();
  return isRequired ? ConsentStatus::Required : ConsentStatus::NotRequired;
}

void LocalConsent::RequestUpdate(Delegate<ServiceError> done) {
  Later([this, done] { done(IsOnline() && !failsToUpdate ? ServiceError() : kOffline); });
}

void LocalConsent::ShowForm(Delegate<ServiceError> done) {
  ShowAcrossLoads("ConsentForm").Require<ServiceCard>().OnClosed().Add([done](bool agreed) {
    // A refusal is stored as 0, so `Status` falls back to the configuration and may still say
    // `Required`. `done` gets no error either way: it tells that the form was answered, not how.
    Prefs::SetInt(kConsentKey, agreed ? 1 : 0);
    done(std::nullopt);
  });
}

}  // namespace paws
