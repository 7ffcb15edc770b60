#pragma once

#include "platform/scene/component.h"

namespace paws {

class Slider;
class Text;

/// A card that a local service lays over the game: an advertisement or the consent form. It may
/// count down first, in real seconds, and destroys itself when it is closed.
class ServiceCard final : public Component {
 public:
  static void Describe(Schema<ServiceCard>& schema);

  /// Closes it; it counts as completed if the countdown has run out.
  void Close() { Finish(_elapsed >= _seconds); }
  void Decline() { Finish(false); }

  /// Raised once, with whether it was completed.
  Event<bool>& OnClosed() { return _onClosed; }

 private:
  void OnUpdate() override;
  void Finish(bool completed);

  float _seconds = 0;
  Ref<Text> _countdown;
  Ref<Slider> _progress;
  Ref<SceneObject> _whileCounting;
  Ref<SceneObject> _afterCounting;

  float _elapsed = 0;
  Event<bool> _onClosed;
};

}  // namespace paws
