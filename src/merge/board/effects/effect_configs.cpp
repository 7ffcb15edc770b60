/*
 * Lists the fields of the effect configurations for the content schema, keyed by name. Derived
 * types extend their base first, so a move to the UI takes the move's three curves and adds none.
 */
#include "merge/board/effects/effect_configs.h"

#include "platform/content/schema.h"

namespace paws::merge {

void JumpEffectConfig::Describe(Schema<JumpEffectConfig>& schema) {
  schema.Extends<EffectConfig>();
  schema.Field("curveY", &JumpEffectConfig::curveY);
  schema.Field("scaleCurve", &JumpEffectConfig::scaleCurve);
}

void MoveEffectConfig::Describe(Schema<MoveEffectConfig>& schema) {
  schema.Extends<EffectConfig>();
  schema.Field("positionXCurve", &MoveEffectConfig::positionXCurve);
  schema.Field("positionYCurve", &MoveEffectConfig::positionYCurve);
  schema.Field("scaleCurve", &MoveEffectConfig::scaleCurve);
}

void MoveToUiEffectConfig::Describe(Schema<MoveToUiEffectConfig>& schema) {
  schema.Extends<MoveEffectConfig>();
}

}  // namespace paws::merge
