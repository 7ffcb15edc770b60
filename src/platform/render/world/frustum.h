#pragma once

#include <algorithm>
#include <array>

#include "platform/core/math.h"

namespace paws {

/// The part of the world that a camera sees.
class Frustum {
 public:
  explicit Frustum(const Mat4& viewProjection) {
    const Mat4 rows = glm::transpose(viewProjection);
    _planes = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1],
               rows[3] - rows[1], rows[3] + rows[2], rows[3] - rows[2]};
    for (Vec4& plane : _planes) plane /= glm::length(Vec3(plane));
  }

  /// Never false for a sphere that can be seen.
  bool MaySee(Vec3 center, float radius) const {
    return std::ranges::all_of(
        _planes, [&](const Vec4& plane) { return glm::dot(plane, Vec4(center, 1)) >= -radius; });
  }

 private:
  std::array<Vec4, 6> _planes;
};

}  // namespace paws
