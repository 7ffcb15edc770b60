/*
 * Loads the puzzle scene over those already there and unloads it again, raising an event after
 * each request.
 */
#include "shell/scenes/scene_state_manager.h"

namespace paws::shell {

void SceneStateManager::LoadPuzzleScene() {
  Scenes::Load(kPuzzleScene, LoadMode::Additive);
  _onPuzzleSceneLoad.Raise();
}

void SceneStateManager::LoadMainMenuScene() {
  Scenes::Unload(kPuzzleScene);
  _onGameScene.Raise();
}

}  // namespace paws::shell
