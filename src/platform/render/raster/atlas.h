#pragma once

#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "platform/render/raster/bitmap.h"
#include "platform/render/raster/typeface.h"

namespace paws {

struct Picture;

/// Where a rasterised picture or letter lies in the atlas.
struct AtlasRegion {
  int page = 0;
  glm::ivec2 corner{0};  ///< The top-left one.
  glm::ivec2 size{0};
  glm::ivec2 pen{0};  ///< Of a letter, from `corner`.
  bool opaque = false;
  /// The colour inside a picture's border, if it has just one.
  std::optional<Pixel> centre;

  /// The page's texture coordinates for a point from (0, 0), lower left, to (1, 1).
  Vec2 Uv(Vec2 point) const;
};

/// Packs pictures and letters into square pages as they are first asked for. It holds only the
/// layout: the pixels wait here until the renderer takes them.
class Atlas {
 public:
  static constexpr int kPageSize = 2048;
  /// Every page is white here, so that plain shapes can share a batch with pictures.
  static constexpr Vec2 kWhiteUv{1.0F / kPageSize};

  struct Upload {
    int page;
    glm::ivec2 corner;
    Bitmap bitmap;
  };

  /// Regions stay valid until `Tidy`.
  const AtlasRegion& Find(const Picture& picture, int pixels);
  const AtlasRegion& Find(const typeface::LetterKey& key);

  std::vector<Upload> TakeUploads() { return std::exchange(_uploads, {}); }

  /// Between frames: starts afresh once sizes that are no longer drawn have piled up.
  void Tidy();

 private:
  /// A row of regions of about one height.
  struct Shelf {
    int page;
    int top;
    int height;
    int used;
  };

  AtlasRegion Add(const Bitmap& bitmap);
  Shelf& ShelfFor(glm::ivec2 size);

  std::map<std::pair<const Picture*, int>, AtlasRegion> _pictures;
  std::map<typeface::LetterKey, AtlasRegion> _letters;
  std::vector<Shelf> _shelves;
  std::vector<int> _pageHeights;  // how much of each is taken by shelves
  std::vector<Upload> _uploads;
  std::size_t _pageLimit = 3;
  bool _fresh = false;  // tidied before the last frame
};

}  // namespace paws
