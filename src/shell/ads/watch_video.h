#pragma once

#include "platform/content/scene_event.h"
#include "platform/scene/component.h"

namespace paws {
class Button;
}

namespace paws::shell {

/// Makes a button offer a rewarded advertisement.
class WatchVideo final : public Component {
 public:
  static void Describe(Schema<WatchVideo>& schema);

  void ShowWatchVideo();

  /// Raised once for each advertisement that is watched to its end.
  SceneEvent& RewadFunction() { return _rewadFunction; }

 private:
  void OnCreated() override;

  Ref<Button> _watchVideoButton;
  SceneEvent _rewadFunction;
};

}  // namespace paws::shell
