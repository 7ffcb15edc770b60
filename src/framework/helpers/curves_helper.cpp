/*
 * Shifts the key values in a copy of a curve and leaves the source untouched.
 */
#include "framework/helpers/curves_helper.h"

namespace paws::CurvesHelper {

Curve CopyCurveFrom(const Curve& curve, float originValue) {
  return CopyCurveFrom(curve, originValue, originValue);
}

Curve CopyCurveFrom(const Curve& curve, float originValue, float lastValue) {
  Curve copy = curve;
  // Keys 0, 1, 2 raised by 5 and 10 become 5, 6, 12. A lone key counts as the last.
  for (Keyframe& key : copy.keys) key.value += &key == &copy.keys.back() ? lastValue : originValue;
  return copy;
}

}  // namespace paws::CurvesHelper
