#pragma once

#include "platform/core/enum_names.h"

namespace paws {

// clang-format off
enum class Easing {
  Linear,
  SineIn, SineOut, SineInOut, QuadIn, QuadOut, QuadInOut, CubicIn, CubicOut, CubicInOut,
  QuartIn, QuartOut, QuartInOut, QuintIn, QuintOut, QuintInOut, ExpoIn, ExpoOut, ExpoInOut,
  CircIn, CircOut, CircInOut, BackIn, BackOut, BackInOut, ElasticIn, ElasticOut, ElasticInOut,
  BounceIn, BounceOut, BounceInOut,
};
PAWS_ENUM_NAMES(Easing,
  Linear,
  SineIn, SineOut, SineInOut, QuadIn, QuadOut, QuadInOut, CubicIn, CubicOut, CubicInOut,
  QuartIn, QuartOut, QuartInOut, QuintIn, QuintOut, QuintInOut, ExpoIn, ExpoOut, ExpoInOut,
  CircIn, CircOut, CircInOut, BackIn, BackOut, BackInOut, ElasticIn, ElasticOut, ElasticInOut,
  BounceIn, BounceOut, BounceInOut)
// clang-format on

/// The eased progress for `t`, which is first held within 0 to 1.
float Ease(Easing easing, float t);

}  // namespace paws
