/*
 * Registers the fields shared by all graphics and runs the alpha fade.
 */
#include "platform/ui/graphic.h"

#include "platform/content/schema.h"

namespace paws {

void Graphic::Describe(Schema<Graphic>& schema) {
  schema.Field("color", &Graphic::_color);
  schema.Field("raycastTarget", &Graphic::_raycastTarget);
}

Tween Graphic::Fade(float to, float seconds) {
  // Otherwise two running tweens could both write the alpha.
  _fade.Kill();
  return _fade =
             Tween::Value(this, _color.a, to, seconds, [this](float alpha) { SetAlpha(alpha); });
}

}  // namespace paws
