#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/core/math.h"
#include "platform/render/raster/bitmap.h"

namespace paws {

struct AtlasRegion;

struct FlatVertex {
  Vec4 position;  ///< In clip space.
  Vec2 uv;
  Pixel color;
};

/// Screen pixels from `min` up to but not including `max`.
struct PixelBox {
  glm::ivec2 min{0};
  glm::ivec2 max{0};

  bool operator==(const PixelBox&) const = default;
};

/// The triangles of a frame's flat drawing, in runs that each need one draw call. It drops what
/// cannot be seen, and keeps large plain or opaque shapes apart because they fill much faster.
class FlatMesh {
 public:
  struct State {
    static constexpr int kNoPage = -1;

    int page = kNoPage;
    bool blended = true;
    bool depthTested = false;
    PixelBox clip;

    bool operator==(const State&) const = default;
  };

  struct Batch {
    State state;
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
  };

  void Reset(glm::ivec2 screenSize);
  /// Also forgets any clip that the last drawable left behind.
  void BeginDrawable(bool depthTested);

  /// Narrows drawing to the screen bounds of these corners.
  void PushClip(std::span<const FlatVertex> corners);
  void PopClip() { _clips.pop_back(); }

  /// A fan around the first vertex. With no region it is plain, and the `uv`s are not used.
  void AddFan(std::span<const FlatVertex> vertices, const AtlasRegion* region);

  /// Whether nothing that lies beneath shows through.
  bool CoversScreen() const { return _coversScreen; }

  const std::vector<FlatVertex>& Vertices() const { return _vertices; }
  const std::vector<std::uint32_t>& Indices() const { return _indices; }
  const std::vector<Batch>& Batches() const { return _batches; }

 private:
  PixelBox VisibleBounds(std::span<const FlatVertex> vertices) const;
  bool FillsScreen(std::span<const FlatVertex> vertices) const;
  void DropShapes();

  std::vector<FlatVertex> _vertices;
  std::vector<std::uint32_t> _indices;
  std::vector<Batch> _batches;
  std::vector<PixelBox> _clips;  // the first is the screen
  bool _depthTested = false;
  bool _coversScreen = false;
};

}  // namespace paws
