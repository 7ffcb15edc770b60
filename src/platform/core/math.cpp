/*
 * Converts between Euler angles in degrees and quaternions, and steps or clamps numbers. `ToEuler`
 * undoes the Y, X, Z product of `FromEuler` by reading the rotated axes from the matrix.
 */
#include "platform/core/math.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace paws {
namespace {

constexpr float kFullTurn = 360;
constexpr float kTiny = 1e-12F;

float WrapDegrees(float radians) {
  const float degrees = glm::degrees(radians);
  // -90 becomes 270. For a tiny negative angle the sum rounds to 360 itself, which fmod turns into
  // 0.
  return degrees < 0 ? std::fmod(degrees + kFullTurn, kFullTurn) : degrees;
}

}  // namespace

Quat FromEuler(Vec3 degrees) {
  const Vec3 radians = glm::radians(degrees);
  return glm::angleAxis(radians.y, kUp) * glm::angleAxis(radians.x, kRight) *
         glm::angleAxis(radians.z, kForward);
}

Vec3 ToEuler(Quat rotation) {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  // Rounding can push the element slightly past 1, where asin would give NaN.
  const float pitch = std::asin(std::clamp(-axes[2].y, -1.0F, 1.0F));
  // Looking straight up or down, yaw and roll are one turn: call it all yaw.
  if (std::abs(axes[2].y) > 0.99999F) {
    // The forward axis has almost no horizontal part here, so yaw comes from the right axis.
    return {WrapDegrees(pitch), WrapDegrees(std::atan2(-axes[0].z, axes[0].x)), 0};
  }
  return {WrapDegrees(pitch), WrapDegrees(std::atan2(axes[2].x, axes[2].z)),
          WrapDegrees(std::atan2(axes[0].y, axes[1].y))};
}

Quat LookRotation(Vec3 direction) {
  if (glm::dot(direction, direction) < kTiny) return kNoRotation;
  // Y is negated because positive pitch tips forward down: (0, 1, 1) gives -45 degrees.
  const float pitch = std::atan2(-direction.y, std::hypot(direction.x, direction.z));
  return glm::angleAxis(std::atan2(direction.x, direction.z), kUp) * glm::angleAxis(pitch, kRight);
}

float MoveTowards(float from, float to, float step) {
  return std::abs(to - from) <= step ? to : from + std::copysign(step, to - from);
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float step) {
  const float distance = glm::distance(from, to);
  // The zero test matters for a negative step, which would otherwise divide by zero.
  return distance <= step || distance == 0 ? to : glm::mix(from, to, step / distance);
}

int Saturate(int64_t value) {
  return static_cast<int>(
      std::clamp<int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace paws
