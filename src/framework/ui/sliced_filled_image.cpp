/*
 * Works out which rectangles of a nine-sliced sprite to draw for the current fill, and whether a
 * point on it takes the pointer. `FilledRect` cuts the rectangle down to the fill and `CenterRect`
 * finds the stretched middle. `VisibleParts` combines the two, and `Draw` submits one sliced piece
 * for each part. The hit test uses the same `CenterRect`, so it maps a point through the slices as
 * they are laid out.
 */
#include "framework/ui/sliced_filled_image.h"

#include <algorithm>

#include "platform/content/schema.h"
#include "platform/core/log.h"
#include "platform/render/draw_list.h"
#include "platform/render/sprite_alpha.h"

namespace paws {
namespace {

constexpr float kLeastFill = 0.001F;
constexpr float kLeastLength = 0.001F;

}  // namespace

void SlicedFilledImage::Describe(Schema<SlicedFilledImage>& schema) {
  schema.Extends<Graphic>();
  schema.Field("sprite", &SlicedFilledImage::_sprite);
  schema.Field("fillDirection", &SlicedFilledImage::_fillDirection);
  schema.Field("fillAmount", &SlicedFilledImage::_fillAmount).AtLeast(0).AtMost(1);
  schema.Field("fillCenter", &SlicedFilledImage::_fillCenter);
  schema.Field("pixelsPerUnitMultiplier", &SlicedFilledImage::_pixelsPerUnitMultiplier)
      .AtLeast(0.01);
  schema.Field("alphaHitTestMinimumThreshold", &SlicedFilledImage::_alphaHitTestMinimumThreshold);
}

Vec2 SlicedFilledImage::PreferredSize() const {
  const SpriteBorder border = ActiveSprite().Border();
  return Vec2(border.left + border.right, border.bottom + border.top) / _pixelsPerUnitMultiplier;
}

Rect SlicedFilledImage::FilledRect() const {
  Rect rect = GetRect().LocalRect();
  // Only the axis of the fill direction is used below. For a width of 200 and a fill of 0.25,
  // `empty.x` is 150, so `Right` keeps the first 50 units and `Left` the last 50.
  const Vec2 empty = rect.Size() * (1 - _fillAmount);
  switch (_fillDirection) {
    case FillDirection::Right:
      rect.max.x -= empty.x;
      break;
    case FillDirection::Left:
      rect.min.x += empty.x;
      break;
    case FillDirection::Up:
      rect.max.y -= empty.y;
      break;
    case FillDirection::Down:
      rect.min.y += empty.y;
      break;
  }
  return rect;
}

Rect SlicedFilledImage::CenterRect() const {
  const Rect rect = GetRect().LocalRect();
  const SpriteBorder border = ActiveSprite().Border();
  // Shrinks the borders on an axis where they don't fit, so that opposite ones meet instead of
  // crossing. Borders of 10 and 10 in a width of 15 give 0.75, so each takes 7.5 and the center
  // has no width. The lower limit avoids a division by zero for a sprite without borders.
  const Vec2 squeeze =
      glm::min(Vec2(1), rect.Size() / glm::max(PreferredSize(), Vec2(kLeastLength)));
  const Vec2 scale = squeeze / _pixelsPerUnitMultiplier;
  return {rect.min + Vec2(border.left, border.bottom) * scale,
          rect.max - Vec2(border.right, border.top) * scale};
}

std::vector<Rect> SlicedFilledImage::VisibleParts() const {
  const Rect all = GetRect().LocalRect();
  // Without a sprite the fill amount is ignored and the whole rectangle is drawn.
  if (!ActiveSprite()) return {all};
  if (_fillAmount < kLeastFill) return {};
  const Rect filled = FilledRect();
  if (_fillCenter || PreferredSize() == Vec2(0)) return {filled};

  const Rect center = CenterRect();
  std::vector<Rect> parts;
  // The left and right edges take the full height, the bottom and top ones only the width between
  // them, so no area is drawn twice where they meet.
  for (const Rect& edge :
       {Rect{all.min, {center.min.x, all.max.y}}, Rect{{center.max.x, all.min.y}, all.max},
        Rect{{center.min.x, all.min.y}, {center.max.x, center.min.y}},
        Rect{{center.min.x, center.max.y}, {center.max.x, all.max.y}}}) {
    const Rect part{glm::max(edge.min, filled.min), glm::min(edge.max, filled.max)};
    if (part.Size().x > 0 && part.Size().y > 0) parts.push_back(part);
  }
  return parts;
}

bool SlicedFilledImage::IsRaycastLocationValid(Vec2 local) const {
  // Opacity never exceeds 1, so a higher threshold lets nothing be hit.
  if (_alphaHitTestMinimumThreshold > 1) return false;
  if (_alphaHitTestMinimumThreshold <= 0 || !ActiveSprite()) return true;

  const Rect all = GetRect().LocalRect();
  const Rect center = CenterRect();
  const SpriteBorder border = ActiveSprite().Border();
  const Vec2 size = ActiveSprite().Size();
  const Vec2 drawn[] = {all.min, center.min, center.max, all.max};
  const Vec2 source[] = {
      Vec2(0), {border.left, border.bottom}, size - Vec2(border.right, border.top), size};
  Vec2 point;
  for (const int axis : {0, 1}) {
    // Gives 0 before the center, 1 within it and 2 beyond it. That is also the index of the
    // slice's lower bound in `drawn` and `source`.
    const int slice = int{local[axis] >= center.min[axis]} + int{local[axis] > center.max[axis]};
    // A slice can have no length, as when a border is 0, and the division below needs a positive
    // one.
    const float length = std::max(drawn[slice + 1][axis] - drawn[slice][axis], kLeastLength);
    point[axis] = glm::mix(source[slice][axis], source[slice + 1][axis],
                           (local[axis] - drawn[slice][axis]) / length);
  }
  try {
    return SpriteAlphaAt(ActiveSprite(), point) >= _alphaHitTestMinimumThreshold;
  } catch (const std::runtime_error& error) {
    Log::Error(
        "Using alphaHitTestMinimumThreshold greater than 0 on Image whose sprite texture cannot be "
        "read. "
        "{} Also make sure to disable sprite packing for this sprite.",
        error.what());
    // With an unreadable texture the whole rectangle stays clickable.
    return true;
  }
}

void SlicedFilledImage::Draw(DrawList& list, float alpha) {
  for (const Rect& part : VisibleParts()) {
    list.AddSliced(ActiveSprite(), GetRect().LocalRect(), DrawnColor(alpha),
                   1 / _pixelsPerUnitMultiplier, part);
  }
}

}  // namespace paws
