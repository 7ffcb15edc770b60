/*
 * Finds the scene's main camera and main canvas on first request and keeps them for later calls.
 */
#include "merge/model/startup/game_service_model.h"

#include <stdexcept>

#include "platform/render/camera.h"
#include "platform/scene/scenes.h"
#include "platform/ui/canvas.h"

namespace paws::merge {
namespace {

Canvas& FindMainCanvas() {
  for (const SceneObject* root : Scenes::Roots()) {
    for (Canvas* canvas : root->GetAllInChildren<Canvas>()) {
      // An inactive canvas with the right tag is passed over, and the first active one wins.
      if (canvas->Object().Tag() == "MainCanvas" && canvas->Object().ActiveInHierarchy()) {
        return *canvas;
      }
    }
  }
  throw std::logic_error("No active canvas is tagged MainCanvas");
}

}  // namespace

Camera* GameServiceModel::MainCamera() {
  // A failed lookup is not remembered: while the reference is empty, the next call asks again.
  if (!_mainCamera) _mainCamera = Camera::Main();
  return _mainCamera;
}

Canvas& GameServiceModel::MainCanvas() {
  if (!_mainCanvas) _mainCanvas = &FindMainCanvas();
  return *_mainCanvas;
}

}  // namespace paws::merge
