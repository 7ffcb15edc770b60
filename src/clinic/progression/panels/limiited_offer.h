#pragma once

#include <optional>
#include <vector>

#include "platform/scene/component.h"

namespace paws {
class Text;
}

namespace paws::clinic {

/// A one-time gift, on offer for a day from the first launch.
class LimiitedOffer final : public Component {
 public:
  static void Describe(Schema<LimiitedOffer>& schema);

  /// When the offer began, in Unix seconds. A stored time that cannot be read is absent.
  static std::optional<int64_t> LastClaimTime();
  static void SetLastClaimTime(std::optional<int64_t> time);

  /// Pays the gift, unless it has been taken already.
  void Claim();

 private:
  void OnStarted() override;
  void OnUpdate() override;

  float _claimCooldown = 24;  // hours
  int _gift = 0;
  Ref<SceneObject> _welcomeBtn;
  Ref<Text> _giftText;
  std::vector<Ref<Text>> _limitedTimers;
  std::optional<int64_t> _shownSecondsLeft;
};

}  // namespace paws::clinic
