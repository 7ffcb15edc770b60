#pragma once

#include <cstdint>
#include <string_view>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace paws {

// Space is left-handed: X right, Y up, Z forward. Angles are degrees.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Quat kNoRotation{1, 0, 0, 0};

/// Turns about Z, then X, then Y. A positive X tips the forward axis down.
Quat FromEuler(Vec3 degrees);
/// The inverse of `FromEuler`, each angle from 0 up to 360.
Vec3 ToEuler(Quat rotation);
/// The upright rotation that turns the forward axis to `direction`; none for a zero direction.
Quat LookRotation(Vec3 direction);
/// `from`, moved towards `to` by at most `step`.
float MoveTowards(float from, float to, float step);
Vec3 MoveTowards(Vec3 from, Vec3 to, float step);

/// `value`, held within the range of `int`.
int Saturate(int64_t value);

/// An axis-aligned rectangle; `min` is its lower left corner.
struct Rect {
  Vec2 min{0};
  Vec2 max{0};

  Vec2 Size() const { return max - min; }
  Vec2 Center() const { return (min + max) * 0.5F; }
  bool Contains(Vec2 point) const {
    return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
  }
  bool operator==(const Rect&) const = default;
};

/// sRGB with straight alpha, each part from 0 to 1. White unless set.
struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  /// From 0xRRGGBB.
  static constexpr Color Hex(uint32_t rgb, float alpha = 1) {
    const auto part = [rgb](int shift) { return static_cast<float>((rgb >> shift) & 0xFF) / 255; };
    return {part(16), part(8), part(0), alpha};
  }
  static Color From(Vec4 rgba) { return {rgba.x, rgba.y, rgba.z, rgba.w}; }
  Vec4 ToVec4() const { return {r, g, b, a}; }
  Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  Color operator*(Color other) const { return From(ToVec4() * other.ToVec4()); }
  bool operator==(const Color&) const = default;
};

inline Color Mix(Color from, Color to, float t) {
  return Color::From(glm::mix(from.ToVec4(), to.ToVec4(), t));
}

}  // namespace paws
