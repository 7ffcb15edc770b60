#pragma once

#include "platform/render/drawable.h"
#include "platform/render/sprite.h"
#include "platform/scene/component.h"

namespace paws {

/// A picture among the models, centred on its object and read from the object's -Z side.
class SpriteRenderer final : public Component, public Tintable, public Drawable {
 public:
  static void Describe(Schema<SpriteRenderer>& schema);

  const Sprite& GetSprite() const { return _sprite; }
  void SetSprite(const Sprite& sprite) { _sprite = sprite; }

  Color GetColor() const override { return _color; }
  void SetColor(Color color) override { _color = color; }

  DrawPlacement Placement() const override;
  void Draw(DrawList& list) override;

 private:
  void OnEnabled() override { SetDrawn(true); }
  void OnDisabled() override { SetDrawn(false); }

  Sprite _sprite;
  Color _color;
  float _height = 1;
};

}  // namespace paws
