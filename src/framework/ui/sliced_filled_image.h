#pragma once

#include <vector>

#include "platform/core/enum_names.h"
#include "platform/render/sprite.h"
#include "platform/ui/graphic.h"

namespace paws {

/// The way the fill grows: `Right` starts from the left edge.
enum class FillDirection { Right, Left, Up, Down };
PAWS_ENUM_NAMES(FillDirection, Right, Left, Up, Down)

/// A nine-sliced sprite that is drawn only up to a fraction of its length, as a progress bar is.
class SlicedFilledImage final : public Graphic {
 public:
  static void Describe(Schema<SlicedFilledImage>& schema);

  void SetSprite(Sprite sprite) { _sprite = sprite; }
  /// Drawn in place of the sprite while it is set.
  void SetOverrideSprite(Sprite sprite) { _overrideSprite = sprite; }
  const Sprite& ActiveSprite() const { return _overrideSprite ? _overrideSprite : _sprite; }

  float FillAmount() const { return _fillAmount; }
  /// Kept from 0 to 1.
  void SetFillAmount(float amount) { _fillAmount = glm::clamp(amount, 0.0F, 1.0F); }
  void SetFillDirection(FillDirection direction) { _fillDirection = direction; }
  void SetFillCenter(bool fillCenter) { _fillCenter = fillCenter; }

  /// The least size that leaves the sprite's border unsqueezed.
  Vec2 PreferredSize() const;
  /// The parts of its rectangle that are drawn, in local space.
  std::vector<Rect> VisibleParts() const;

  void Draw(DrawList& list, float alpha) override;
  bool IsRaycastLocationValid(Vec2 local) const;
  bool IsHitAt(Vec2 local) const override { return IsRaycastLocationValid(local); }

 private:
  Rect FilledRect() const;
  Rect CenterRect() const;

  Sprite _sprite;
  Sprite _overrideSprite;
  FillDirection _fillDirection = FillDirection::Right;
  float _fillAmount = 1;
  bool _fillCenter = true;
  /// Divides the size of the border.
  float _pixelsPerUnitMultiplier = 1;
  /// Where the sprite is less opaque than this, the pointer passes through.
  float _alphaHitTestMinimumThreshold = 0;
};

}  // namespace paws
