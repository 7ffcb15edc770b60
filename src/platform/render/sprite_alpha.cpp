/*
 * Samples the alpha of a freshly rasterised picture at one point, blending the pixels around it
 * and scaling 0 to 255 down to 0 to 1.
 */
#include "platform/render/sprite_alpha.h"

#include <algorithm>

#include "platform/render/raster/picture.h"

namespace paws {

float SpriteAlphaAt(const Sprite& sprite, Vec2 point) {
  const Picture& picture = Picture::Named(sprite.Name());
  const Bitmap bitmap =
      picture.Rasterise(static_cast<int>(std::max(picture.size.x, picture.size.y)));
  const Vec2 fromTop = Vec2(point.x, picture.size.y - point.y) / picture.size;
  // Pixel centres lie half a pixel in, hence the 0.5; the clamp gives points outside the picture
  // its edge pixels.
  const Vec2 pixel =
      glm::clamp(fromTop * Vec2(bitmap.Size()) - 0.5F, Vec2(0), Vec2(bitmap.Size() - 1));
  const glm::ivec2 low = glm::floor(pixel);
  const glm::ivec2 high = glm::ceil(pixel);
  const Vec2 blend = glm::fract(pixel);
  const auto alongRow = [&](int y) {
    return glm::mix<float>(bitmap.At(low.x, y).a, bitmap.At(high.x, y).a, blend.x);
  };
  return glm::mix(alongRow(low.y), alongRow(high.y), blend.y) / 255;
}

}  // namespace paws
