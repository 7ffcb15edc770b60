#include "platform/animation/easing.h"

#include <algorithm>
#include <array>

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/easing.hpp>

namespace paws {

float Ease(Easing easing, float t) {
  using namespace glm;
  // In the order of `Easing`.
  static constexpr std::array<float (*)(const float&), 31> kCurves{
      linearInterpolation, sineEaseIn,         sineEaseOut,          sineEaseInOut,
      quadraticEaseIn,     quadraticEaseOut,   quadraticEaseInOut,   cubicEaseIn,
      cubicEaseOut,        cubicEaseInOut,     quarticEaseIn,        quarticEaseOut,
      quarticEaseInOut,    quinticEaseIn,      quinticEaseOut,       quinticEaseInOut,
      exponentialEaseIn,   exponentialEaseOut, exponentialEaseInOut, circularEaseIn,
      circularEaseOut,     circularEaseInOut,  backEaseIn,           backEaseOut,
      backEaseInOut,       elasticEaseIn,      elasticEaseOut,       elasticEaseInOut,
      bounceEaseIn,        bounceEaseOut,      bounceEaseInOut};
  // Exact at both ends, which not every curve is, and never outside glm's domain.
  if (!(t > 0)) return 0;
  if (t >= 1) return 1;
  return kCurves.at(static_cast<size_t>(easing))(t);
}

}  // namespace paws
