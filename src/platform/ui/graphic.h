#pragma once

#include <optional>

#include "platform/animation/tween.h"
#include "platform/scene/component.h"

namespace paws {

class DrawList;

/// Something that a canvas draws in its object's rectangle, and that the pointer may hit.
class Graphic : public Component, public Tintable {
 public:
  static void Describe(Schema<Graphic>& schema);

  Color GetColor() const override { return _color; }
  void SetColor(Color color) override { _color = color; }
  void SetAlpha(float alpha) { _color.a = alpha; }
  /// Tweens the alpha, replacing any earlier fade.
  Tween Fade(float to, float seconds);
  /// Shown in place of its own colour while set, as by a disabled button.
  void SetOverrideColor(std::optional<Color> color) { _overrideColor = color; }

  bool RaycastTarget() const { return _raycastTarget; }
  void SetRaycastTarget(bool target) { _raycastTarget = target; }

  /// Draws in its object's local space; `alpha` is that of the canvas groups above.
  virtual void Draw(DrawList& list, float alpha) = 0;
  /// Whether a point inside its rectangle, in local space, counts as a hit.
  virtual bool IsHitAt(Vec2 /*local*/) const { return true; }

 protected:
  Color DrawnColor(float alpha) const {
    const Color color = _overrideColor.value_or(_color);
    return color.WithAlpha(color.a * alpha);
  }

 private:
  Color _color;
  std::optional<Color> _overrideColor;
  bool _raycastTarget = true;
  Tween _fade;
};

}  // namespace paws
