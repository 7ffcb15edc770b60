#pragma once

#include "merge/model/configs/game_configs.h"
#include "platform/animation/curve.h"

namespace paws::merge {

// Each curve gives an offset, in world units or in scale, by progress from 0 to 1.

struct JumpEffectConfig final : EffectConfig {
  static void Describe(Schema<JumpEffectConfig>& schema);

  Curve curveY;
  Curve scaleCurve;
};

struct MoveEffectConfig : EffectConfig {
  static void Describe(Schema<MoveEffectConfig>& schema);

  Curve positionXCurve;
  Curve positionYCurve;
  Curve scaleCurve;
};

struct MoveToUiEffectConfig final : MoveEffectConfig {
  static void Describe(Schema<MoveToUiEffectConfig>& schema);
};

}  // namespace paws::merge
