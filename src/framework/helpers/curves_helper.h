#pragma once

#include "platform/animation/curve.h"

namespace paws::CurvesHelper {

/// The curve with every key raised by `originValue`.
Curve CopyCurveFrom(const Curve& curve, float originValue);
/// The same, but the last key is raised by `lastValue` instead.
Curve CopyCurveFrom(const Curve& curve, float originValue, float lastValue);

}  // namespace paws::CurvesHelper
