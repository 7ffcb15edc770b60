#pragma once

#include "platform/core/ref.h"

namespace paws {
class Camera;
class Canvas;
}  // namespace paws

namespace paws::merge {

class GameServiceModel {
 public:
  Camera* MainCamera();
  /// The canvas of the object tagged "MainCanvas"; throws when there is none.
  Canvas& MainCanvas();

  /// True from `LoadedGameMessage` on. Until then the models belong to the worker thread.
  bool isLoaded = false;

 private:
  Ref<Camera> _mainCamera;
  Ref<Canvas> _mainCanvas;
};

}  // namespace paws::merge
