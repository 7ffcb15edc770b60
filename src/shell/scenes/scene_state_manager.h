#pragma once

#include "shell/scenes/scene_object_singleton.h"

namespace paws::shell {

/// Switches between the menu scene, which holds the clinic, and the puzzle scene on top of it.
class SceneStateManager final : public SceneObjectSingleton<SceneStateManager> {
 public:
  static constexpr const char* kPuzzleScene = "Game 5";

  void LoadPuzzleScene();
  void LoadMainMenuScene();

  /// Raised once the puzzle scene has been asked to load, a frame before it is there.
  Event<>& OnPuzzleSceneLoad() { return _onPuzzleSceneLoad; }
  /// Raised once it has been asked to unload.
  Event<>& OnGameScene() { return _onGameScene; }

 private:
  Event<> _onPuzzleSceneLoad;
  Event<> _onGameScene;
};

}  // namespace paws::shell
