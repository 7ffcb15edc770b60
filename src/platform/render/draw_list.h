#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "platform/core/math.h"
#include "platform/render/sprite.h"

namespace paws {

class Atlas;
class FlatMesh;
struct AtlasRegion;
struct CameraView;

struct TextStyle {
  float size = 40;  ///< Of an em, in local units.
  Color color;      ///< Emoji take only its alpha.
  float outlineWidth = 0;
  Color outlineColor;
  bool lettersOnly = false;  ///< Leaves gaps for the emoji, as a shadow must.
};

/// A corner of a free-form shape cut from a sprite.
struct SpriteVertex {
  Vec2 position;
  Vec2 uv;  ///< (0, 0) is the sprite's lower-left corner and (1, 1) its upper-right.
  Color color;
};

/// Collects flat pictures and text, back to front, into a few batches. Shapes are given in the
/// local space (Y up) of the current transform; the list works out how many pixels they cover and
/// has them rasterised to match. Wherever a sprite is empty, the shape is a plain colour.
class DrawList {
 public:
  /// Adds to `mesh` what `view` sees of one drawable. See `DrawPlacement` for `unitScale`.
  DrawList(Atlas& atlas, FlatMesh& mesh, const CameraView& view, float unitScale);

  /// For what turns to face the camera, or skips what is out of sight.
  const CameraView& GetView() const { return _view; }

  /// Local to world space. For overlay drawables, world space is screen pixels.
  void SetTransform(const Mat4& localToWorld);

  /// Until the matching pop, draws only inside this local rectangle's bounds on the screen. Nests.
  void PushClip(const Rect& rect);
  void PopClip();

  void AddSprite(const Sprite& sprite, const Rect& rect, const Color& color);
  /// Stretches all but the sprite's border, which is drawn `borderScale` times its size (and
  /// smaller where `rect` has no room for it). Only the part inside `visible`, if given, is drawn.
  void AddSliced(const Sprite& sprite, const Rect& rect, const Color& color, float borderScale = 1,
                 const std::optional<Rect>& visible = std::nullopt);
  /// A triangle fan around the first vertex: a radial fill, a cropped picture, a gradient.
  /// `size` is what the whole sprite would measure in local units.
  void AddFan(const Sprite& sprite, Vec2 size, std::span<const SpriteVertex> vertices);
  /// One line of UTF-8, whose baseline starts at `origin`.
  void AddText(std::string_view line, Vec2 origin, const TextStyle& style);

 private:
  /// Null for a plain colour.
  const AtlasRegion* Region(const Sprite& sprite, Vec2 size);
  void AddQuad(const Rect& rect, const AtlasRegion* region, const Rect& uv, const Color& color);
  void AddLetter(char32_t letter, Vec2 pen, float size, float outlineWidth, const Color& color);
  Vec4 ToClip(Vec2 point) const;

  Atlas& _atlas;
  FlatMesh& _mesh;
  const CameraView& _view;
  float _unitScale;
  Mat4 _localToClip{1};
  float _density = 1;          // raster pixels to a local unit
  bool _pixelPerfect = false;  // upright, and one raster pixel to each screen pixel
};

}  // namespace paws
