#pragma once

#include <algorithm>

#include "platform/core/math.h"

/// The world's one light: a warm sun over the camera's left shoulder, and a lilac sky in the shade.
/// Whatever faces straight up shows exactly the colour that it was given.
namespace paws::sunlight {

/// Of unit length.
inline constexpr Vec3 kToSun{-0.42F, 0.82F, -0.389F};
inline constexpr Vec3 kAmbient{0.72F, 0.66F, 0.8F};
/// What a cast shadow multiplies the ground by.
inline constexpr Vec3 kShadow{0.83F, 0.8F, 0.88F};
/// The most that a shadow is longer than what casts it.
inline constexpr float kShadowStretch = 1 / kToSun.y;

/// `color` where the sun does not reach. It deepens as it darkens, or skin and fur would go grey.
inline Vec3 Shade(Vec3 color) {
  constexpr float kDeepening = 0.22F;
  return color * kAmbient * glm::mix(Vec3(1), color, kDeepening);
}

/// 0 in the shade, 1 for a surface that faces up, and a little more for one that faces the sun.
inline float Exposure(Vec3 normal) {
  // The light wraps a little way round to the far side, which keeps round things soft.
  constexpr float kWrap = 0.3F;
  return std::max(glm::dot(normal, kToSun) + kWrap, 0.0F) / (kToSun.y + kWrap);
}

/// Where the shadow of a point falls on the plane y = 0.
inline Vec3 ShadowOf(Vec3 point) { return point - kToSun * (point.y / kToSun.y); }

}  // namespace paws::sunlight
