#pragma once

#include <vector>

namespace paws {

class Content;

struct Keyframe {
  float time = 0;
  float value = 0;
  /// Slopes, in value per unit of time.
  float inTangent = 0;
  float outTangent = 0;
};

/// A smooth function through keyframes in order of time; level before the first and after the last.
/// In content: a number, or a list of `[time, value]` or `[time, value, inTangent, outTangent]`.
/// Tangents that are left out follow the neighbouring keys.
struct Curve {
  std::vector<Keyframe> keys;

  /// 0 for a curve without keys.
  float Evaluate(float time) const;
};

void Read(const Content& content, Curve& curve);

}  // namespace paws
