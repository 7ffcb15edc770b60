#pragma once

#include "platform/core/enum_names.h"
#include "platform/render/sprite.h"
#include "platform/ui/graphic.h"

namespace paws {

/// The way an image fills: towards one side, or clockwise from the top.
enum class FillMethod { Right, Left, Up, Down, Radial };
PAWS_ENUM_NAMES(FillMethod, Right, Left, Up, Down, Radial)

/// A tinted sprite, or without one a plain rectangle. A sprite with a border is nine-sliced; any
/// other keeps its shape unless `preserveAspect` is off. A clear image still takes hits.
class Image final : public Graphic {
 public:
  static void Describe(Schema<Image>& schema);

  const Sprite& GetSprite() const { return _sprite; }
  void SetSprite(Sprite sprite) { _sprite = sprite; }

  /// The part that is drawn, from 0 to 1.
  float FillAmount() const { return _fillAmount; }
  void SetFillAmount(float amount) { _fillAmount = glm::clamp(amount, 0.0F, 1.0F); }

  /// Divides the size of a nine-sliced border: 2 halves the corners.
  void SetPixelsPerUnitMultiplier(float multiplier) { _pixelsPerUnitMultiplier = multiplier; }

  void Draw(DrawList& list, float alpha) override;

 private:
  void DrawSliced(DrawList& list, const Rect& rect, Color color) const;
  void DrawPlain(DrawList& list, Rect rect, Color color) const;

  Sprite _sprite;
  float _fillAmount = 1;
  FillMethod _fillMethod = FillMethod::Right;
  float _pixelsPerUnitMultiplier = 1;
  bool _preserveAspect = true;
};

/// Covers its rectangle except for a round opening the size of `hole`, which may grow to reveal
/// what lies behind.
class Iris final : public Graphic {
 public:
  static void Describe(Schema<Iris>& schema);

  void Draw(DrawList& list, float alpha) override;

 private:
  Ref<RectTransform> _hole;
};

}  // namespace paws
