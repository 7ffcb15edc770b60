/*
 * Draws filled sprites, and a cover with a round hole. Image::Draw skips what would be invisible,
 * then sends a sprite with a border down the sliced path and anything else down the plain one.
 * Straight fills are fractions of the rectangle, with y upwards; a radial fill becomes up to four
 * cut quarters on the sliced path and a triangle fan on the plain one. Iris builds a ring of quads
 * and clips it to its own rectangle.
 */
#include "platform/ui/image.h"

#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "platform/content/schema.h"
#include "platform/render/draw_list.h"

namespace paws {
namespace {

constexpr float kFullTurn = 2 * std::numbers::pi_v<float>;

/// A unit vector, `turns` clockwise from straight up.
Vec2 Clockwise(float turns) { return {std::sin(turns * kFullTurn), std::cos(turns * kFullTurn)}; }

/// Where the hand of a clock at `turns` meets the edge of the unit square.
Vec2 EdgePoint(float turns) {
  const Vec2 hand = Clockwise(turns);
  // Stretches the hand until its longer component is 0.5. At an eighth of a turn both components
  // are equal, so the result is the corner (1, 1).
  return 0.5F + hand * (0.5F / std::max(std::abs(hand.x), std::abs(hand.y)));
}

Rect Part(const Rect& rect, const Rect& fractions) {
  return {glm::mix(rect.min, rect.max, fractions.min), glm::mix(rect.min, rect.max, fractions.max)};
}

/// The fractions of a rectangle that a straight fill shows.
Rect StraightFill(FillMethod method, float amount) {
  switch (method) {
    case FillMethod::Left:
      return {{1 - amount, 0}, {1, 1}};
    case FillMethod::Up:
      return {{0, 0}, {1, amount}};
    case FillMethod::Down:
      return {{0, 1 - amount}, {1, 1}};
    // Serves Right, and also a full Radial from DrawSliced, whose amount of 1 yields the whole
    // rectangle.
    default:
      return {{0, 0}, {amount, 1}};
  }
}

}  // namespace

void Image::Describe(Schema<Image>& schema) {
  schema.Extends<Graphic>();
  schema.Field("sprite", &Image::_sprite);
  schema.Field("fillAmount", &Image::_fillAmount).AtLeast(0).AtMost(1);
  schema.Field("fillMethod", &Image::_fillMethod);
  schema.Field("pixelsPerUnitMultiplier", &Image::_pixelsPerUnitMultiplier).Positive();
  schema.Field("preserveAspect", &Image::_preserveAspect);
}

void Image::Draw(DrawList& list, float alpha) {
  const Color color = DrawnColor(alpha);
  if (color.a <= 0 || _fillAmount <= 0) return;
  const SpriteBorder border = _sprite.Border();
  if (border.left + border.bottom + border.right + border.top > 0) {
    DrawSliced(list, GetRect().LocalRect(), color);
  } else {
    DrawPlain(list, GetRect().LocalRect(), color);
  }
}

void Image::DrawSliced(DrawList& list, const Rect& rect, Color color) const {
  const auto add = [&](const Rect& fractions) {
    list.AddSliced(_sprite, rect, color, 1 / _pixelsPerUnitMultiplier, Part(rect, fractions));
  };
  if (_fillAmount >= 1 || _fillMethod != FillMethod::Radial) {
    add(StraightFill(_fillMethod, _fillAmount));
    return;
  }
  // Quarter by quarter, each cut straight across: on a frame that reads as a line going round.
  static const std::array<std::pair<Rect, FillMethod>, 4> kQuarters{{
      {{{0.5F, 0.5F}, {1, 1}}, FillMethod::Right},
      {{{0.5F, 0}, {1, 0.5F}}, FillMethod::Down},
      {{{0, 0}, {0.5F, 0.5F}}, FillMethod::Left},
      {{{0, 0.5F}, {0.5F, 1}}, FillMethod::Up},
  }};
  // Counts quarters still to draw: a fill of 0.6 gives 2.4, so two are drawn whole, the third to
  // 0.4 and the fourth not at all.
  float left = _fillAmount * kQuarters.size();
  for (const auto& [quarter, method] : kQuarters) {
    if (left > 0) add(Part(quarter, StraightFill(method, std::min(left, 1.0F))));
    left -= 1;
  }
}

void Image::DrawPlain(DrawList& list, Rect rect, Color color) const {
  if (_sprite && _preserveAspect) {
    const Vec2 room = rect.Size() / _sprite.Size();
    // The smaller ratio keeps the sprite inside: 100 by 50 in a rectangle of 200 by 200 has ratios
    // 2 and 4, and is drawn 200 by 100 about the same centre.
    const Vec2 half = _sprite.Size() * std::min(room.x, room.y) * 0.5F;
    rect = {rect.Center() - half, rect.Center() + half};
  }
  if (_fillAmount >= 1) {
    list.AddSprite(_sprite, rect, color);
  } else if (_fillMethod != FillMethod::Radial) {
    list.AddSliced(_sprite, rect, color, 1, Part(rect, StraightFill(_fillMethod, _fillAmount)));
  } else {
    std::vector<SpriteVertex> fan;
    const auto add = [&](Vec2 uv) { fan.push_back({glm::mix(rect.min, rect.max, uv), uv, color}); };
    // The fan starts at the centre and follows the edge clockwise from the top. Corners lie at odd
    // eighths of a turn, and each one passed needs its own vertex, or the outline would cut across
    // it. A fill of 0.5 takes in the two right-hand corners and ends at the middle of the bottom
    // edge.
    add(Vec2(0.5F));
    add(EdgePoint(0));
    for (const float corner : {0.125F, 0.375F, 0.625F, 0.875F}) {
      if (corner < _fillAmount) add(EdgePoint(corner));
    }
    add(EdgePoint(_fillAmount));
    list.AddFan(_sprite, rect.Size(), fan);
  }
}

void Iris::Describe(Schema<Iris>& schema) {
  schema.Extends<Graphic>();
  schema.Field("hole", &Iris::_hole).Required();
}

void Iris::Draw(DrawList& list, float alpha) {
  constexpr int kSegments = 64;
  const Color color = DrawnColor(alpha);
  const Rect rect = GetRect().LocalRect();
  // Width and height are halved separately, so a hole that is not square opens as an ellipse.
  const Vec2 radius = _hole->Size() * 0.5F;
  const Vec2 centre = GetTransform().InverseTransformPoint(_hole->WorldCenter());
  // No point of the rectangle is farther than its diagonal from a hole centred within it, so the
  // ring reaches out that far and the clip trims the excess.
  const Vec2 beyond = radius + glm::length(rect.Size());
  list.PushClip(rect);
  for (int i = 0; i < kSegments; ++i) {
    const Vec2 from = Clockwise(static_cast<float>(i) / kSegments);
    // The modulo makes the last segment end on exactly the first point, so rounding leaves no gap
    // in the ring.
    const Vec2 to = Clockwise(static_cast<float>((i + 1) % kSegments) / kSegments);
    const auto corner = [&](Vec2 offset) { return SpriteVertex{centre + offset, {}, color}; };
    const std::array segment{corner(from * radius), corner(from * beyond), corner(to * beyond),
                             corner(to * radius)};
    list.AddFan({}, rect.Size(), segment);
  }
  list.PopClip();
}

}  // namespace paws
