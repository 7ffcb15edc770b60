#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/enum_names.h"
#include "platform/core/event.h"
#include "platform/services/ad_position.h"

namespace paws {

/// What went wrong; nothing when all went well.
using ServiceError = std::optional<std::string>;

enum class AdFormat { AppOpen, Interstitial, Rewarded, RewardedInterstitial };
enum class BannerFormat { Strip, Native };

/// A loaded advertisement that covers the screen. It can be shown once.
class IFullScreenAd {
 public:
  virtual ~IFullScreenAd() = default;

  virtual std::string Response() const = 0;
  virtual bool CanShow() const = 0;
  virtual void Show() = 0;

  Event<> opened;
  Event<const std::string&> failedToOpen;
  /// With the reward's amount and type. Comes before `closed`, if it was watched to its end.
  Event<int, const std::string&> rewardEarned;
  Event<> closed;
};

/// A banner. It is on the screen while it is both loaded and asked to show.
class IBannerView {
 public:
  virtual ~IBannerView() = default;

  virtual void Load(Delegate<ServiceError> done) = 0;
  virtual std::string Response() const = 0;
  virtual void SetShown(bool shown) = 0;
  virtual void SetPosition(AdPosition position) = 0;
};

class IAdNetwork {
 public:
  struct Adapter {
    std::string name;
    std::string state;
  };
  /// Nothing when the network could not start.
  using Status = std::optional<std::vector<Adapter>>;

  virtual ~IAdNetwork() = default;

  virtual void SetTestDeviceIds(std::vector<std::string> ids) = 0;
  virtual void Initialize(Delegate<Status> done) = 0;
  virtual void Load(AdFormat format, const std::string& unitId,
                    Delegate<std::shared_ptr<IFullScreenAd>, ServiceError> done) = 0;
  virtual std::unique_ptr<IBannerView> CreateBanner(BannerFormat format,
                                                    const std::string& unitId) = 0;
};

enum class ConsentStatus { Required, NotRequired, Obtained };
PAWS_ENUM_NAMES(ConsentStatus, Required, NotRequired, Obtained)

/// Asks the player whether advertisements may be shown.
class IConsentService {
 public:
  virtual ~IConsentService() = default;

  virtual ConsentStatus Status() const = 0;
  virtual void RequestUpdate(Delegate<ServiceError> done) = 0;
  /// `done` runs once the player has answered.
  virtual void ShowForm(Delegate<ServiceError> done) = 0;
};

}  // namespace paws
