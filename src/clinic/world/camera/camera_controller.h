#pragma once

#include <vector>

#include "platform/core/enum_names.h"
#include "platform/scene/component.h"

namespace paws {
class Camera;
class CameraBrain;
class VirtualCamera;
}  // namespace paws

namespace paws::clinic {

enum class CameraType { Start, Main, Tutorial };
PAWS_ENUM_NAMES(CameraType, Start, Main, Tutorial)

struct VirtualCameraCase {
  static void Describe(Schema<VirtualCameraCase>& schema);

  CameraType cameraType = CameraType::Main;
  Ref<VirtualCamera> virtualCamera;
};

/// On the clinic's camera: chooses which of the virtual cameras it follows.
class CameraController final : public Component {
 public:
  static void Describe(Schema<CameraController>& schema);

  /// Both throw for a type that is not listed.
  static void EnableCamera(CameraType type);
  static const VirtualCameraCase& GetCamera(CameraType type);
  /// Points every virtual camera at `target`.
  static void SetMainTarget(Transform& target);
  static void ZoomInOut(bool zoomed);
  static void DisableCamera();

  static Camera& MainCamera();
  static Transform* MainTarget();

 private:
  void OnCreated() override;
  bool HasEachTypeOnce() const;

  Ref<SceneObject> _virtualCamerasContainer;
  Ref<CameraBrain> _cameraBrain;
  CameraType _firstCamera = CameraType::Main;
  std::vector<VirtualCameraCase> _virtualCameras;
  Ref<VirtualCamera> _activeVirtualCamera;
  Ref<Transform> _mainTarget;
};

/// Switches the clinic's camera off, for a scene that brings its own.
class CameraDisabler final : public Component {
 private:
  void OnStarted() override { CameraController::DisableCamera(); }
};

}  // namespace paws::clinic
