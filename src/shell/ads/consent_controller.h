#pragma once

#include "platform/scene/component.h"
#include "platform/services/advertising.h"

namespace paws::shell {

/// Asks for the player's consent to advertisements, where that is required.
class ConsentController final : public Component {
 public:
  static void Describe(Schema<ConsentController>& schema);

  static bool CanRequestAds();
  /// Pauses the game if it shows the form; resuming is up to `done`.
  void GatherConsent(Delegate<ServiceError> done);
  void ShowPrivacyOptionsForm();
};

}  // namespace paws::shell
