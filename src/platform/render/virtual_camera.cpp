/*
 * Virtual cameras stay in a shared list while enabled; on each late update the brain picks the one
 * of highest priority, lets it follow its targets and copies its pose to the real camera. Only the
 * picked one is tracked, so the others keep their last pose and jump to their targets when picked.
 * A change of camera records the real camera's pose, and the blend runs from that record to the
 * new camera's pose, which may itself be moving.
 */
#include "platform/render/virtual_camera.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/content/schema.h"
#include "platform/core/time.h"
#include "platform/render/camera.h"

namespace paws {
namespace {

constexpr float kLagLeftAfterDamping = 0.01F;

std::vector<VirtualCamera*> enabledCameras;

}  // namespace

void VirtualCamera::Describe(Schema<VirtualCamera>& schema) {
  schema.Field("priority", &VirtualCamera::_priority);
  schema.Field("follow", &VirtualCamera::_follow);
  schema.Field("lookAt", &VirtualCamera::_lookAt);
  schema.Field("followOffset", &VirtualCamera::_followOffset);
  schema.Field("lookOffset", &VirtualCamera::_lookOffset);
  schema.Field("damping", &VirtualCamera::_damping).AtLeast(0);
  schema.Field("fieldOfView", &VirtualCamera::_fieldOfView).AtLeast(1).AtMost(179);
}

void VirtualCamera::OnEnabled() { enabledCameras.push_back(this); }

void VirtualCamera::OnDisabled() { std::erase(enabledCameras, this); }

void VirtualCamera::Track(std::optional<float> seconds) {
  Transform& transform = GetTransform();
  Vec3 lag(0);
  if (_follow) {
    const Vec3 goal = _follow->Position() + _followOffset;
    if (seconds && _damping > 0) {
      // A power of the elapsed time makes the decay independent of the frame rate: with damping 2,
      // one second leaves 0.01^0.5 = 10% of the lag and two leave 1%.
      lag = (transform.Position() - goal) * std::pow(kLagLeftAfterDamping, *seconds / _damping);
    }
    transform.SetPosition(goal + lag);
  }
  // The aim lags as the position does, so that the view slides and does not swing.
  if (_lookAt) transform.LookAt(_lookAt->Position() + _lookOffset + lag);
}

void CameraBrain::Describe(Schema<CameraBrain>& schema) {
  schema.Field("blendSeconds", &CameraBrain::_blendSeconds).AtLeast(0);
  schema.Field("blendEasing", &CameraBrain::_blendEasing);
}

void CameraBrain::OnEnabled() {
  _live = nullptr;
  _blendLeft = 0;
}

void CameraBrain::OnLateUpdate() {
  if (enabledCameras.empty()) return;
  auto& camera = Object().Require<Camera>();
  Transform& transform = GetTransform();

  // Among equal priorities the first in the list wins, which is the one enabled earliest.
  VirtualCamera* best = std::ranges::max(enabledCameras, {}, &VirtualCamera::Priority);
  if (best == _live) {
    best->Track(Time::Delta());
  } else {
    // Taken from the real camera, so a blend that is interrupted goes on from where it had got to.
    _blendStart = {transform.Position(), transform.Rotation(), camera.FieldOfView()};
    _blendLeft = _live ? _blendSeconds : 0;
    _live = best;
    best->Track(std::nullopt);
  }

  _blendLeft = std::max(_blendLeft - Time::Delta(), 0.0F);
  // Time left is never above the blend's length, so the division happens only when that length is
  // positive.
  const float t = IsBlending() ? Ease(_blendEasing, 1 - _blendLeft / _blendSeconds) : 1;
  transform.SetPosition(glm::mix(_blendStart.position, best->GetTransform().Position(), t));
  transform.SetRotation(glm::slerp(_blendStart.rotation, best->GetTransform().Rotation(), t));
  camera.SetFieldOfView(glm::mix(_blendStart.fieldOfView, best->FieldOfView(), t));
}

}  // namespace paws
