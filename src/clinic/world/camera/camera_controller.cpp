/*
 * Chooses the clinic's view by giving one virtual camera a higher priority than the rest, and aims
 * them all at a shared target. The static functions work on the one controller that OnCreated
 * stores in `instance`. Only ZoomInOut and DisableCamera check for it, so the others must wait
 * until it exists. The brain stays off until SetMainTarget has given it something to follow.
 */
#include "clinic/world/camera/camera_controller.h"

#include <algorithm>
#include <set>
#include <stdexcept>

#include <fmt/core.h>

#include "platform/animation/tween.h"
#include "platform/content/schema.h"
#include "platform/render/camera.h"
#include "platform/render/virtual_camera.h"

namespace paws::clinic {
namespace {

constexpr int kActivePriority = 100;
constexpr int kInactivePriority = 0;
constexpr float kZoomSeconds = 0.3F;
constexpr float kZoomedFieldOfView = 60;
constexpr float kWideFieldOfView = 70;

Ref<CameraController> instance;

}  // namespace

void VirtualCameraCase::Describe(Schema<VirtualCameraCase>& schema) {
  schema.Field("cameraType", &VirtualCameraCase::cameraType).Required();
  schema.Field("virtualCamera", &VirtualCameraCase::virtualCamera).Required();
}

void CameraController::Describe(Schema<CameraController>& schema) {
  schema.Field("virtualCamerasContainer", &CameraController::_virtualCamerasContainer).Required();
  schema.Field("cameraBrain", &CameraController::_cameraBrain).Required();
  schema.Field("firstCamera", &CameraController::_firstCamera);
  schema.Field("virtualCameras", &CameraController::_virtualCameras).Required();
  schema.Check(&CameraController::HasEachTypeOnce, "a cameraType is listed twice");
}

// GetCamera returns the first match, so a second entry of the same type could never be chosen. The
// list Main, Start, Main fails at its third entry.
bool CameraController::HasEachTypeOnce() const {
  std::set<CameraType> seen;
  return std::ranges::all_of(_virtualCameras, [&](const VirtualCameraCase& camera) {
    return seen.insert(camera.cameraType).second;
  });
}

void CameraController::OnCreated() {
  // Has to come before EnableCamera, which reaches the camera list through it.
  instance = this;
  Object().KeepAcrossLoads();
  _virtualCamerasContainer->KeepAcrossLoads();
  _cameraBrain->SetEnabled(false);
  EnableCamera(_firstCamera);
}

const VirtualCameraCase& CameraController::GetCamera(CameraType type) {
  const std::vector<VirtualCameraCase>& cameras = instance->_virtualCameras;
  const auto found = std::ranges::find(cameras, type, &VirtualCameraCase::cameraType);
  if (found == cameras.end()) {
    throw std::out_of_range(fmt::format("There is no {} camera", EnumName(type)));
  }
  return *found;
}

void CameraController::EnableCamera(CameraType type) {
  // An unlisted type throws here, before any priority has changed, so the current view survives
  // the failure.
  VirtualCamera* chosen = GetCamera(type).virtualCamera;
  if (instance->_activeVirtualCamera == chosen) return;
  for (const VirtualCameraCase& camera : instance->_virtualCameras) {
    camera.virtualCamera->SetPriority(kInactivePriority);
  }
  chosen->SetPriority(kActivePriority);
  instance->_activeVirtualCamera = chosen;
}

void CameraController::SetMainTarget(Transform& target) {
  instance->_mainTarget = &target;
  // The brain is off while the cameras get their target and it is moved there itself, so it
  // resumes from the new place and not from the old one.
  instance->_cameraBrain->SetEnabled(false);
  for (const VirtualCameraCase& camera : instance->_virtualCameras) {
    camera.virtualCamera->SetFollow(&target);
    camera.virtualCamera->SetLookAt(&target);
  }
  instance->_cameraBrain->GetTransform().SetPosition(target.Position());
  instance->_cameraBrain->SetEnabled(true);
}

void CameraController::ZoomInOut(bool zoomed) {
  if (!instance || !instance->_activeVirtualCamera) return;
  // Starts from the present angle, so a zoom reversed halfway, at 65 degrees, goes on from 65
  // without a jump. Each step looks up the active camera anew, and a switch during the zoom passes
  // the remaining steps to the new camera.
  Tween::Value(instance, instance->_activeVirtualCamera->FieldOfView(),
               zoomed ? kZoomedFieldOfView : kWideFieldOfView, kZoomSeconds,
               [](float degrees) { instance->_activeVirtualCamera->SetFieldOfView(degrees); });
}

void CameraController::DisableCamera() {
  if (instance) instance->_cameraBrain->Object().SetActive(false);
}

Camera& CameraController::MainCamera() { return instance->Object().Require<Camera>(); }

Transform* CameraController::MainTarget() { return instance->_mainTarget; }

}  // namespace paws::clinic
