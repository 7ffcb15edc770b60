/*
 * Turns sprites, nine-sliced boxes, fans and text from local space into coloured clip-space
 * polygons for the mesh, with their pictures taken from the atlas. The current transform sets both
 * the matrix and the density, the raster pixels per local unit, from which every later atlas
 * request is sized. It therefore has to be set before the shapes it applies to. Each call hands
 * its polygons straight to the mesh, so callers must add shapes from back to front.
 */
#include "platform/render/draw_list.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <vector>

#include "platform/render/camera_view.h"
#include "platform/render/flat_mesh.h"
#include "platform/render/font.h"
#include "platform/render/raster/atlas.h"
#include "platform/render/raster/picture.h"

namespace paws {
namespace {

using typeface::kOversampling;

const Rect kWholeSprite{{0, 0}, {1, 1}};

/// Scaled content keeps its raster until it is magnified this much, so that a bounce costs nothing.
constexpr float kMostMagnification = 1.2F;
// The least raster size, for a sprite's longer side as for a letter's em.
constexpr float kFewestPixels = 8;
constexpr float kMostPixels = 4096;
constexpr float kMostLetterPixels = 400;
constexpr float kInlineEmojiSize = 1.15F;  // ems

// Clamps first, so that no channel leaves the range of a pixel. The added half turns truncation
// into rounding: white at alpha 0.5 gives 128 in all four channels.
Pixel Premultiplied(const Color& color) {
  const Vec4 rgba = glm::clamp(color.ToVec4(), 0.0F, 1.0F);
  return Pixel(Vec4(Vec3(rgba) * rgba.a, rgba.a) * 255.0F + 0.5F);
}

/// `color` over a premultiplied pixel of a picture.
Color Tinted(const Color& color, Pixel pixel) {
  if (pixel.a == 0) return {0, 0, 0, 0};
  // Divides the pixel's alpha back out, because `AddQuad` multiplies the result by its alpha
  // again.
  const Vec3 rgb = Vec3(pixel) / static_cast<float>(pixel.a);
  return {color.r * rgb.r, color.g * rgb.g, color.b * rgb.b,
          color.a * static_cast<float>(pixel.a) / 255};
}

/// Rounds up to one of sixteen sizes an octave, so that a growing shape does not flood the atlas.
int RasterSize(float pixels) {
  const auto size =
      static_cast<unsigned>(std::lround(std::clamp(pixels, kFewestPixels, kMostPixels)));
  // For 300 pixels the step is 256 / 16 = 16, and the result 304. Below 32 the step is 1, which
  // keeps each whole size. The upper limit is itself a multiple of the step, so rounding up cannot
  // pass it.
  const unsigned step = std::max(std::bit_floor(size) / 16, 1u);
  return static_cast<int>((size + step - 1) / step * step);
}

/// A column or a row of a nine-sliced picture.
struct Slice {
  // In local units, while the uv pair runs from 0 to 1 over the whole sprite. A slice whose `from`
  // is not below its `to` is empty.
  float from;
  float to;
  float uvFrom;
  float uvTo;
};

/// The three slices between `edges` along one axis, cut to the range `limit`.
std::array<Slice, 3> Slices(const std::array<float, 4>& edges, float uvLow, float uvHigh,
                            float texel, Vec2 limit) {
  // The middle keeps a texel away from the border, whose colour stretching would smear across it.
  const float inset = std::min(texel, (uvHigh - uvLow) / 2);
  // Without a border on one side, the outer slice there has no width and the middle reaches the
  // sprite's very edge, with no inset.
  std::array<Slice, 3> slices{
      {{edges[0], edges[1], 0, uvLow},
       {edges[1], edges[2], uvLow > 0 ? uvLow + inset : 0, uvHigh < 1 ? uvHigh - inset : 1},
       {edges[2], edges[3], uvHigh, 1}}};
  for (Slice& slice : slices) {
    // An empty slice would divide by zero below.
    if (slice.from >= slice.to) continue;
    // The uv is cut along with the slice, so the picture is cropped and not squeezed: a slice from
    // 0 to 100 with uv 0.2 to 0.8, cut to start at 50, starts at uv 0.5. A slice wholly outside
    // the limit ends up empty.
    const Vec2 shown(std::max(slice.from, limit[0]), std::min(slice.to, limit[1]));
    const Vec2 uv = glm::mix(Vec2(slice.uvFrom), Vec2(slice.uvTo),
                             (shown - slice.from) / (slice.to - slice.from));
    slice = {shown[0], shown[1], uv[0], uv[1]};
  }
  return slices;
}

}  // namespace

DrawList::DrawList(Atlas& atlas, FlatMesh& mesh, const CameraView& view, float unitScale)
    : _atlas(atlas), _mesh(mesh), _view(view), _unitScale(unitScale) {
  SetTransform(Mat4(1));
}

void DrawList::SetTransform(const Mat4& localToWorld) {
  constexpr float kTiny = 1e-6F;
  constexpr float kTolerance = 0.005F;
  _localToClip = _view.viewProjection * localToWorld;
  const Vec2 halfScreen = Vec2(_view.size) * 0.5F;
  // Measured at the local origin, whose w is its distance ahead in perspective and 1 in an
  // orthographic view.
  const float pixelsPerWorldUnit =
      _view.projection[1][1] * halfScreen.y / std::max(_localToClip[3].w, kTiny);
  const float scale = std::max({glm::length(localToWorld[0]), glm::length(localToWorld[1]), kTiny});

  if (const bool perspective = _view.projection[3][3] == 0; perspective) {
    // Rounds up to a half power of two, so that small changes of distance keep the same raster:
    // 1.3 becomes 1.41, and 1.5 becomes 2.
    _density = std::exp2(std::ceil(2 * std::log2(pixelsPerWorldUnit * scale)) / 2);
    _pixelPerfect = false;
    return;
  }
  const float unit = std::max(_unitScale, kTiny);
  // Steps by whole powers of two from the density at `_unitScale`. A scale of 1.1 times the unit
  // keeps the factor at 1, 1.3 times raises it to 2, and 0.5 times lowers it to a half.
  _density = pixelsPerWorldUnit * unit *
             std::exp2(std::ceil(std::log2(scale / unit / kMostMagnification)));
  // One raster pixel along each local axis must span one screen pixel along the same screen axis,
  // which rules out turned, mirrored and rescaled content.
  _pixelPerfect =
      glm::distance(Vec2(_localToClip[0]) * halfScreen / _density, {1, 0}) < kTolerance &&
      glm::distance(Vec2(_localToClip[1]) * halfScreen / _density, {0, 1}) < kTolerance;
}

// Points lie in the local plane z = 0, so the matrix's third column drops out. The result is not
// yet divided by w.
Vec4 DrawList::ToClip(Vec2 point) const {
  return _localToClip[0] * point.x + _localToClip[1] * point.y + _localToClip[3];
}

// The corners are transformed at once, so a later `SetTransform` does not move the clip.
void DrawList::PushClip(const Rect& rect) {
  const auto corner = [&](float x, float y) { return FlatVertex{ToClip({x, y}), {}, {}}; };
  _mesh.PushClip(std::array{corner(rect.min.x, rect.min.y), corner(rect.min.x, rect.max.y),
                            corner(rect.max.x, rect.max.y), corner(rect.max.x, rect.min.y)});
}

void DrawList::PopClip() { _mesh.PopClip(); }

const AtlasRegion* DrawList::Region(const Sprite& sprite, Vec2 size) {
  if (!sprite) return nullptr;
  const Vec2 natural = sprite.Size();
  const Vec2 stretch = glm::abs(size) / natural;
  // A picture stretched far out of its proportions is a gradient or a line, with no detail to lose.
  const float scale = std::min(std::max(stretch.x, stretch.y), 2 * std::min(stretch.x, stretch.y));
  // A sprite of 100 by 100 drawn at 400 by 50 stretches by 4 and 0.5; the scale is held to twice
  // the smaller, 1, and the raster is sized for 100 local units.
  return &_atlas.Find(*sprite._picture,
                      RasterSize(std::max(natural.x, natural.y) * scale * _density));
}

void DrawList::AddQuad(const Rect& rect, const AtlasRegion* region, const Rect& uv,
                       const Color& color) {
  const Pixel pixel = Premultiplied(color);
  const auto corner = [&](bool right, bool top) {
    const glm::bvec2 upper(right, top);
    return FlatVertex{ToClip(glm::mix(rect.min, rect.max, upper)),
                      region != nullptr ? region->Uv(glm::mix(uv.min, uv.max, upper)) : Vec2(0),
                      pixel};
  };
  _mesh.AddFan(std::array{corner(false, false), corner(false, true), corner(true, true),
                          corner(true, false)},
               region);
}

void DrawList::AddSprite(const Sprite& sprite, const Rect& rect, const Color& color) {
  if (color.a <= 0) return;
  AddQuad(rect, Region(sprite, rect.max - rect.min), kWholeSprite, color);
}

void DrawList::AddSliced(const Sprite& sprite, const Rect& rect, const Color& color,
                         float borderScale, const std::optional<Rect>& visible) {
  const Vec2 size = rect.max - rect.min;
  if (color.a <= 0 || size.x <= 0 || size.y <= 0) return;
  const SpriteBorder border = sprite.Border();
  const Vec2 low(border.left, border.bottom);
  const Vec2 high(border.right, border.top);
  float scale = borderScale;
  // One scale serves both axes, so that corners keep their proportions. Borders of 20 and 20 in a
  // width of 30 shrink to 0.75, or 15 each.
  for (const int axis : {0, 1}) {
    if (low[axis] + high[axis] > 0) scale = std::min(scale, size[axis] / (low[axis] + high[axis]));
  }

  const bool hasBorder = low + high != Vec2(0);
  // With a border, the raster follows the border's scale and not the rectangle, so panels of
  // different sizes can share one.
  const AtlasRegion* region = Region(sprite, hasBorder ? sprite.Size() * scale : size);
  const Vec2 natural = sprite ? sprite.Size() : Vec2(1);
  const Vec2 texel = region != nullptr ? 1.0F / Vec2(region->size) : Vec2(0);
  const Rect limit = visible.value_or(rect);
  const auto slices = [&](int axis) {
    const std::array<float, 4> edges{rect.min[axis], rect.min[axis] + low[axis] * scale,
                                     rect.max[axis] - high[axis] * scale, rect.max[axis]};
    return Slices(edges, low[axis] / natural[axis], 1 - high[axis] / natural[axis], texel[axis],
                  {limit.min[axis], limit.max[axis]});
  };
  const std::array<Slice, 3> columns = slices(0);
  const std::array<Slice, 3> rows = slices(1);
  for (const Slice& row : rows) {
    for (const Slice& column : columns) {
      if (column.from >= column.to || row.from >= row.to) continue;
      const Rect cell{{column.from, row.from}, {column.to, row.to}};
      // Where the atlas supplies a single pixel value for the middle, a plain quad replaces the
      // textured one.
      if (&row == &rows[1] && &column == &columns[1] && region != nullptr && region->centre) {
        AddQuad(cell, nullptr, kWholeSprite, Tinted(color, *region->centre));
      } else {
        AddQuad(cell, region, {{column.uvFrom, row.uvFrom}, {column.uvTo, row.uvTo}}, color);
      }
    }
  }
}

// The caller's vertices may cover only part of the sprite, so the raster is sized from `size` and
// not from their extent.
void DrawList::AddFan(const Sprite& sprite, Vec2 size, std::span<const SpriteVertex> vertices) {
  const AtlasRegion* region = Region(sprite, size);
  std::vector<FlatVertex> fan;
  fan.reserve(vertices.size());
  for (const SpriteVertex& vertex : vertices) {
    fan.push_back({ToClip(vertex.position), region != nullptr ? region->Uv(vertex.uv) : Vec2(0),
                   Premultiplied(vertex.color)});
  }
  _mesh.AddFan(fan, region);
}

void DrawList::AddText(std::string_view line, Vec2 origin, const TextStyle& style) {
  if (style.size <= 0) return;
  const std::vector<typeface::Glyph> glyphs = typeface::Shape(line);
  const auto pen = [&](const typeface::Glyph& glyph) {
    return origin + Vec2(glyph.x * style.size, 0);
  };
  // All outlines go down before any fill, or a letter's outline would cover its neighbour's edge.
  if (style.outlineWidth > 0) {
    for (const typeface::Glyph& glyph : glyphs) {
      if (glyph.emoji.empty())
        AddLetter(glyph.letter, pen(glyph), style.size, style.outlineWidth, style.outlineColor);
    }
  }
  for (const typeface::Glyph& glyph : glyphs) {
    if (glyph.emoji.empty()) {
      AddLetter(glyph.letter, pen(glyph), style.size, 0, style.color);
      continue;
    }
    if (style.lettersOnly) continue;
    // Centred in the glyph's advance and on half the height of a capital, so the enlarged emoji
    // spills evenly to all sides.
    const Vec2 centre =
        pen(glyph) + Vec2(glyph.advance * style.size, Font::CapHeight(style.size)) * 0.5F;
    const float half = style.size * kInlineEmojiSize / 2;
    AddSprite(Sprite::Load(glyph.emoji), {centre - half, centre + half}, {1, 1, 1, style.color.a});
  }
}

void DrawList::AddLetter(char32_t letter, Vec2 pen, float size, float outlineWidth,
                         const Color& color) {
  if (color.a <= 0) return;
  // Keeps an em between 8 and 400 raster pixels: at size 40, the density stays from 0.2 to 10.
  // Letters beyond that are scaled when drawn, and so skip the pixel alignment below.
  const float density = std::clamp(_density, kFewestPixels / size, kMostLetterPixels / size);
  const auto oversampled = [&](float length) {
    return static_cast<int>(std::lround(length * density * kOversampling));
  };
  // Lengths are rounded to whole oversampled pixels, so nearly equal sizes share one raster.
  typeface::LetterKey key{letter, oversampled(size), oversampled(std::min(outlineWidth, size)), 0};
  if (_pixelPerfect && density == _density) {
    // The pen moves to a pixel corner, and the letter is shifted back by what that took sideways.
    const Vec2 onScreen = (Vec2(ToClip(pen)) + 1.0F) * 0.5F * Vec2(_view.size);
    // Only the sideways remainder is kept as a shift, so the baseline snaps to a whole row: 20.5
    // goes down to 20, and 20.6 up to 21.
    const Vec2 corner(std::floor(onScreen.x), std::floor(onScreen.y + 0.45F));
    // An x of 10.3 leaves 0.3 of a pixel, counted in whole oversampled steps. The limit catches a
    // remainder that rounds up to a full pixel.
    key.shift =
        std::min(static_cast<int>((onScreen.x - corner.x) * kOversampling), kOversampling - 1);
    pen += (corner - onScreen) / density;
  }
  const AtlasRegion& region = _atlas.Find(key);
  // `region.pen` counts rows down from the raster's top while local Y points up, hence the
  // subtraction from the height.
  const Vec2 lowerLeft = pen - Vec2(region.pen.x, region.size.y - region.pen.y) / density;
  AddQuad({lowerLeft, lowerLeft + Vec2(region.size) / density}, &region, kWholeSprite, color);
}

}  // namespace paws
