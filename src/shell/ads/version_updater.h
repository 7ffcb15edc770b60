#pragma once

#include "platform/scene/component.h"

namespace paws::shell {

class RemoteConfigAdsData;

/// Tells the player when a newer version has been published.
class VersionUpdater final : public Component {
 public:
  static void Describe(Schema<VersionUpdater>& schema);

  /// Shows or hides the notice; does nothing when either version is not a decimal number.
  void IsUpdateVersionAvailable();
  void VersionUpdateLink();
  void Status(bool shown) { _pannel->SetActive(shown); }

 private:
  const RemoteConfigAdsData* _remoteConfigAdsData = nullptr;
  Ref<SceneObject> _pannel;
};

}  // namespace paws::shell
