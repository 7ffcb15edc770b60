#pragma once

#include <string>

#include "platform/render/raster/bitmap.h"
#include "platform/render/sprite.h"

namespace paws {

/// What a sprite stands for: an SVG drawing or an emoji.
struct Picture {
  std::string name;
  Vec2 size{0};
  SpriteBorder border;
  std::string svg;  ///< Empty for an emoji.

  /// The one picture of that name, read on first use. Throws when there is none. Any thread.
  static const Picture& Named(std::string_view name);

  /// The longest side that is worth rasterising, in pixels.
  int MostPixels() const;
  /// In the picture's own proportions, with a longer side of `pixels`.
  Bitmap Rasterise(int pixels) const;
};

}  // namespace paws
