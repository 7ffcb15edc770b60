/*
 * Keeps the enabled cameras in a sorted list, picks those that draw, and converts between screen
 * pixels and world space. Enabling and disabling maintain the list, which the choice of cameras
 * reads. The point conversions and the matrices use the same seen field of view and lens shift, so
 * a converted point lands where the picture shows it.
 */
#include "platform/render/camera.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/content/schema.h"
#include "platform/render/screen.h"

namespace paws {
namespace {

/// By depth, and within one depth in the order they were enabled.
std::vector<Camera*> enabledCameras;

bool ShowsBackground(const Camera* camera) { return !camera->IsOverlay(); }

/// However narrow the screen, in degrees.
constexpr float kWidestSeen = 120;

}  // namespace

void Camera::Describe(Schema<Camera>& schema) {
  schema.Field("orthographic", &Camera::_orthographic);
  schema.Field("overlay", &Camera::_overlay);
  schema.Field("depth", &Camera::_depth);
  schema.Field("orthographicSize", &Camera::_orthographicSize).Positive();
  schema.Field("fieldOfView", &Camera::_fieldOfView).AtLeast(1).AtMost(179);
  schema.Field("fitAspect", &Camera::_fitAspect).AtLeast(0);
  schema.Field("near", &Camera::_near).Positive();
  schema.Field("far", &Camera::_far);
  schema.Field("background", &Camera::_background);
  schema.Check([](const Camera& camera) { return camera._far > camera._near; },
               "far must lie beyond near");
}

Camera* Camera::Main() {
  // Searching from the back finds the greatest depth and, among equals, the camera enabled last.
  const auto main = std::find_if(enabledCameras.rbegin(), enabledCameras.rend(), ShowsBackground);
  return main != enabledCameras.rend() ? *main : nullptr;
}

std::vector<Camera*> Camera::Visible() {
  Camera* main = Main();
  std::vector<Camera*> visible;
  if (main != nullptr) visible.push_back(main);
  for (Camera* camera : enabledCameras) {
    // An overlay at the main camera's own depth still goes on top, whichever was enabled first.
    // Without a main camera, every enabled overlay is visible.
    if (camera->_overlay && (main == nullptr || camera->_depth >= main->_depth))
      visible.push_back(camera);
  }
  return visible;
}

void Camera::OnEnabled() {
  // The place is chosen once, here, so the list stays sorted only while an enabled camera keeps
  // its depth.
  enabledCameras.insert(std::ranges::upper_bound(enabledCameras, _depth, {}, &Camera::_depth),
                        this);
}

void Camera::OnDisabled() { std::erase(enabledCameras, this); }

float Camera::SeenFieldOfView() const {
  // A `fitAspect` of 0 gives 0 here, and so leaves the field of view alone.
  const float narrowing = _fitAspect / Screen::Aspect();
  if (narrowing <= 1) return _fieldOfView;
  // Heightens the view until its width matches that of `fitAspect`. At 60 degrees, a `fitAspect`
  // of 1.5 on a screen of 0.75 doubles tan 30° to 1.155, which gives about 98 degrees.
  const float halfHeight = std::tan(glm::radians(_fieldOfView) / 2) * narrowing;
  return std::min(glm::degrees(2 * std::atan(halfHeight)), kWidestSeen);
}

float Camera::HeightAt(float distance) const {
  return 2 * (_orthographic ? _orthographicSize
                            : distance * std::tan(glm::radians(SeenFieldOfView()) / 2));
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screenPoint) const {
  const Vec2 screen = Screen::Size();
  // Pixels from the middle of the view, times world units per pixel: an orthographic size of 5 on
  // a screen 1000 pixels high makes each pixel 0.01 units.
  const Vec2 across =
      (Vec2(screenPoint) - screen * 0.5F - _lensShift) * (HeightAt(screenPoint.z) / screen.y);
  return GetTransform().Position() + GetTransform().Rotation() * Vec3(across, screenPoint.z);
}

Vec3 Camera::WorldToScreenPoint(Vec3 worldPoint) const {
  const Vec2 screen = Screen::Size();
  const Vec3 local =
      glm::conjugate(GetTransform().Rotation()) * (worldPoint - GetTransform().Position());
  // This is 0 for a point level with a perspective camera, which then maps to the middle of the
  // view. Behind the camera it is negative and mirrors the point, so the returned `z` tells
  // whether x and y mean anything.
  const float height = HeightAt(local.z);
  return {screen * 0.5F + _lensShift + (height != 0 ? Vec2(local) * (screen.y / height) : Vec2(0)),
          local.z};
}

CameraView Camera::GetView() const {
  const Quat rotation = GetTransform().Rotation();
  CameraView view;
  view.position = GetTransform().Position();
  view.right = rotation * kRight;
  view.up = rotation * kUp;
  view.forward = rotation * kForward;
  view.size = Screen::Size();
  // `glm::translate` multiplies on the right, so the world is moved to the camera first and
  // rotated after.
  view.view = glm::translate(glm::mat4_cast(glm::conjugate(rotation)), -view.position);
  const Vec2 half(_orthographicSize * Screen::Aspect(), _orthographicSize);
  // Flat content is never cut off by distance, wherever an effect has moved it along the view.
  view.projection = _orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, -_far, _far)
                                  : glm::perspectiveLH_NO(glm::radians(SeenFieldOfView()),
                                                          Screen::Aspect(), _near, _far);
  if (_lensShift != Vec2(0)) {
    // Clip space is 2 wide, so 100 pixels on a screen of 1000 become 0.2. Applied after the
    // projection, the shift is scaled by w and moves near and far things by the same number of
    // pixels.
    const Vec2 shift = 2.0F * _lensShift / Vec2(view.size);
    view.projection = glm::translate(Mat4(1), Vec3(shift, 0)) * view.projection;
  }
  view.viewProjection = view.projection * view.view;
  return view;
}

}  // namespace paws
