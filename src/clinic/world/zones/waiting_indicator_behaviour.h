#pragma once

#include "platform/scene/component.h"

namespace paws {
class CanvasGroup;
class Image;
}  // namespace paws

namespace paws::clinic {

/// A ring that runs down above something that the player is waiting for.
class WaitingIndicatorBehaviour final : public Component {
 public:
  static void Describe(Schema<WaitingIndicatorBehaviour>& schema);

  void Initialise(float seconds, Delegate<> completeCallback);
  /// Drops the callback, fades out and deactivates the object.
  void Disable();
  bool IsActive() const { return _isActive; }

 private:
  void OnUpdate() override;

  Ref<CanvasGroup> _canvasGroup;
  Ref<Image> _fillbarImage;
  Delegate<> _completeCallback;
  float _elapsed = 0;
  float _duration = 0;
  bool _isActive = false;
};

}  // namespace paws::clinic
