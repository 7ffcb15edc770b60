/*
 * Draws one sprite in world space, scaled evenly to a set height and centred on its object;
 * without a sprite it draws nothing.
 */
#include "platform/render/world/sprite_renderer.h"

#include "platform/content/schema.h"
#include "platform/render/draw_list.h"

namespace paws {

void SpriteRenderer::Describe(Schema<SpriteRenderer>& schema) {
  schema.Field("sprite", &SpriteRenderer::_sprite);
  schema.Field("color", &SpriteRenderer::_color);
  schema.Field("height", &SpriteRenderer::_height).Positive();  // the width follows the picture
}

DrawPlacement SpriteRenderer::Placement() const {
  return {.space = DrawSpace::World, .position = GetTransform().Position()};
}

void SpriteRenderer::Draw(DrawList& list) {
  if (!_sprite) return;
  // A 200 by 100 picture at height 1 gives a half size of (1, 0.5).
  const Vec2 half = _sprite.Size() * (_height / _sprite.Size().y / 2);
  list.SetTransform(GetTransform().LocalToWorld());
  list.AddSprite(_sprite, {-half, half}, _color);
}

}  // namespace paws
