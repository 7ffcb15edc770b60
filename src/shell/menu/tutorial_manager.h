#pragma once

#include "platform/scene/component.h"

namespace paws::shell {

/// The menu's one lesson: a new player is shown the daily reward before Play appears.
class TutorialManager final : public Component {
 public:
  static constexpr const char* kDoneKey = "MMTutorial";

  static void Describe(Schema<TutorialManager>& schema);

  void OnClickPlay();

 private:
  void OnStarted() override;

  Ref<SceneObject> _tutorialObjects;
  Ref<SceneObject> _playButton;
  Ref<SceneObject> _dailyrewardTutorial;
};

}  // namespace paws::shell
