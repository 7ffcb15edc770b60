#pragma once

#include "platform/content/scene_event.h"
#include "platform/scene/component.h"

namespace paws::clinic {

/// Beside an animator: raises a scene event at each clip event named "OnCallback".
class AnimatorCallback final : public Component {
 public:
  static void Describe(Schema<AnimatorCallback>& schema);

  void OnCallback() const { _onCallback.Raise(); }

 private:
  void OnCreated() override;

  SceneEvent _onCallback;
};

}  // namespace paws::clinic
