#pragma once

#include "platform/services/advertising.h"
#include "platform/services/local/local_service.h"

namespace paws {

/// Shows the placeholder cards of Prefabs/Services.
class LocalAdNetwork final : public IAdNetwork, public LocalService {
 public:
  void SetTestDeviceIds(std::vector<std::string> ids) override { testDeviceIds = std::move(ids); }
  void Initialize(Delegate<Status> done) override;
  void Load(AdFormat format, const std::string& unitId,
            Delegate<std::shared_ptr<IFullScreenAd>, ServiceError> done) override;
  std::unique_ptr<IBannerView> CreateBanner(BannerFormat format,
                                            const std::string& unitId) override;

  // For tests.
  bool failsToInitialize = false;
  bool failsToLoad = false;
  bool failsToOpen = false;
  std::vector<std::string> testDeviceIds;

 private:
  class FullScreenAd;
  class BannerView;

  ServiceError LoadError() const;
};

/// Local advertisements learn nothing about the player, so consent is asked for only where
/// "Configs/Services/Consent" says it is required. An agreement is kept in Prefs.
class LocalConsent final : public IConsentService, public LocalService {
 public:
  ConsentStatus Status() const override;
  void RequestUpdate(Delegate<ServiceError> done) override;
  void ShowForm(Delegate<ServiceError> done) override;

  /// For tests.
  bool failsToUpdate = false;
};

}  // namespace paws
