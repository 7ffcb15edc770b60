/*
 * Packs rasterised pictures and letters into square pages, in shelves of similar height that fill
 * from left to right. Find returns a known region or rasterises a new one, and Add places the
 * bitmap and queues its pixels for upload. Tidy forgets everything once there are too many pages,
 * so no region may be kept across it.
 */
#include "platform/render/raster/atlas.h"

#include <algorithm>

#include "platform/render/raster/picture.h"

namespace paws {
namespace {

constexpr int kWhiteSize = 2;
constexpr int kShelfStep = 8;
constexpr int kGutter = 1;  // the edge repeated, so that filtering never reads a neighbour

template <typename Predicate>
bool AllPixels(const Bitmap& bitmap, glm::ivec2 from, glm::ivec2 to, Predicate predicate) {
  for (int y = from.y; y < to.y; ++y) {
    for (int x = from.x; x < to.x; ++x) {
      if (!predicate(bitmap.At(x, y))) return false;
    }
  }
  return true;
}

std::optional<Pixel> PlainCentre(const Picture& picture, const Bitmap& bitmap) {
  const Vec2 scale = Vec2(bitmap.Size()) / picture.size;
  const SpriteBorder& border = picture.border;
  // Rounds the borders up, so that pixels only partly in the centre stay out: a border of 10 on a
  // picture 100 wide, drawn 64 wide, is 6.4 and becomes 7.
  const glm::ivec2 from = glm::ceil(Vec2(border.left, border.top) * scale);
  const glm::ivec2 to =
      bitmap.Size() - glm::ivec2(glm::ceil(Vec2(border.right, border.bottom) * scale));
  if (from.x >= to.x || from.y >= to.y) return std::nullopt;
  const Pixel first = bitmap.At(from.x, from.y);
  if (AllPixels(bitmap, from, to, [&](Pixel pixel) { return pixel == first; })) return first;
  return std::nullopt;
}

}  // namespace

Vec2 AtlasRegion::Uv(Vec2 point) const {
  // Points run upwards but bitmap rows run downwards: (0, 1) gives the region's first corner and
  // (1, 0) the opposite one.
  return (Vec2(corner) + Vec2(point.x, 1 - point.y) * Vec2(size)) / float{Atlas::kPageSize};
}

const AtlasRegion& Atlas::Find(const Picture& picture, int pixels) {
  // Requests beyond the picture's own limit share one entry.
  const std::pair key(&picture, std::min(pixels, picture.MostPixels()));
  if (const auto known = _pictures.find(key); known != _pictures.end()) return known->second;
  const Bitmap bitmap = picture.Rasterise(key.second);
  AtlasRegion region = Add(bitmap);
  region.opaque =
      AllPixels(bitmap, {0, 0}, bitmap.Size(), [](Pixel pixel) { return pixel.a == 255; });
  region.centre = PlainCentre(picture, bitmap);
  return _pictures[key] = region;
}

const AtlasRegion& Atlas::Find(const typeface::LetterKey& key) {
  if (const auto known = _letters.find(key); known != _letters.end()) return known->second;
  const typeface::LetterImage image = typeface::RasteriseLetter(key);
  AtlasRegion region = image.bitmap.Size().x > 0 ? Add(image.bitmap) : AtlasRegion();
  region.pen = image.pen;
  return _letters[key] = region;
}

// After a reset, the pages filled by the next call, plus one, become the least limit. If 5 were
// filled, the limit is at least 6 and only a seventh page starts the atlas again, so a demanding
// frame does not cause a reset each time.
void Atlas::Tidy() {
  // What one frame filled is needed, however much it is.
  if (std::exchange(_fresh, false)) _pageLimit = std::max(_pageLimit, _pageHeights.size() + 1);
  if (_pageHeights.size() <= _pageLimit) return;
  _pictures.clear();
  _letters.clear();
  _shelves.clear();
  _pageHeights.clear();
  _uploads.clear();
  _fresh = true;
}

AtlasRegion Atlas::Add(const Bitmap& bitmap) {
  Bitmap padded = bitmap.Cut(glm::ivec2(-kGutter), bitmap.Size() + 2 * kGutter);
  Shelf& shelf = ShelfFor(padded.Size());
  const glm::ivec2 corner(shelf.used, shelf.top);
  shelf.used += padded.Size().x;
  _uploads.push_back({shelf.page, corner, std::move(padded)});

  AtlasRegion region;
  region.page = shelf.page;
  region.corner = corner + kGutter;
  region.size = bitmap.Size();
  return region;
}

Atlas::Shelf& Atlas::ShelfFor(glm::ivec2 size) {
  const int height =
      std::min((size.y + kShelfStep - 1) / kShelfStep * kShelfStep, kPageSize - kWhiteSize);
  // Takes a shelf at most half as tall again: a padded height of 13 rounds up to 16 and fits
  // shelves of 16 to 24.
  const auto fitting = std::ranges::find_if(_shelves, [&](const Shelf& shelf) {
    return shelf.height >= height && shelf.height <= height * 3 / 2 &&
           shelf.used + size.x <= kPageSize;
  });
  if (fitting != _shelves.end()) return *fitting;

  const auto roomy =
      std::ranges::find_if(_pageHeights, [&](int taken) { return taken + height <= kPageSize; });
  // Without a roomy page this is the count of pages, which is the index of the one added next.
  const auto page = static_cast<int>(roomy - _pageHeights.begin());
  if (roomy == _pageHeights.end()) {
    _pageHeights.push_back(kWhiteSize);
    _uploads.push_back({page, {0, 0}, Bitmap(glm::ivec2(kWhiteSize), Pixel(255))});
  }
  _shelves.push_back({page, _pageHeights[page], height, 0});
  _pageHeights[page] += height;
  return _shelves.back();
}

}  // namespace paws
