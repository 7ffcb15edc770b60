/*
 * Turns fans of clip-space vertices into indexed triangles, grouped into batches that share page,
 * blending, depth test and clip. Reset starts a frame with the screen as the bottom clip,
 * BeginDrawable goes back to that clip, and AddFan appends or drops shapes in drawing order. An
 * opaque shape that hides the whole screen discards all that was added before it.
 */
#include "platform/render/flat_mesh.h"

#include <algorithm>

#include "platform/render/raster/atlas.h"

namespace paws {
namespace {

/// From this many pixels on, a cheaper way to fill a shape is worth a draw call of its own.
constexpr int kLargeArea = 128 * 128;

Vec2 Projected(const FlatVertex& vertex) { return Vec2(vertex.position) / vertex.position.w; }

}  // namespace

void FlatMesh::Reset(glm::ivec2 screenSize) {
  DropShapes();
  _clips = {PixelBox{{0, 0}, screenSize}};
  _depthTested = false;
  _coversScreen = false;
}

void FlatMesh::BeginDrawable(bool depthTested) {
  _depthTested = depthTested;
  _clips.resize(1);
}

void FlatMesh::DropShapes() {
  _vertices.clear();
  _indices.clear();
  _batches.clear();
}

// The bounds are already cut to the current clip, so nested clips can only shrink. A tilted shape
// clips to its upright bounding box.
void FlatMesh::PushClip(std::span<const FlatVertex> corners) {
  _clips.push_back(VisibleBounds(corners));
}

PixelBox FlatMesh::VisibleBounds(std::span<const FlatVertex> vertices) const {
  const PixelBox& clip = _clips.back();
  const auto behindCamera = [](const FlatVertex& vertex) { return vertex.position.w <= 0; };
  if (std::ranges::all_of(vertices, behindCamera)) return {};
  // Dividing by a w of 0 or less gives no usable point, so the estimate is the whole clip.
  if (std::ranges::any_of(vertices, behindCamera)) return clip;

  Vec2 low(1);
  Vec2 high(-1);
  for (const FlatVertex& vertex : vertices) {
    const Vec2 point = glm::clamp(Projected(vertex), -1.0F, 1.0F);
    low = glm::min(low, point);
    high = glm::max(high, point);
  }
  const auto toPixels = [&](Vec2 point) {
    // Rounds to the nearest pixel edge: on a screen 800 wide, x = -0.5 becomes 200.5 and is cut to
    // 200.
    return glm::clamp(glm::ivec2((point + 1.0F) * 0.5F * Vec2(_clips.front().max) + 0.5F), clip.min,
                      clip.max);
  };
  return {toPixels(low), glm::max(toPixels(low), toPixels(high))};
}

bool FlatMesh::FillsScreen(std::span<const FlatVertex> vertices) const {
  // A quarter of a pixel short of the edge still counts: 0.999375 for 800 pixels. Each vertex must
  // lie at or past that on both axes, so a shape with rounded corners fails.
  const Vec2 edge = 1.0F - 0.5F / Vec2(_clips.front().max);
  int cornersReached = 0;
  for (const FlatVertex& vertex : vertices) {
    const Vec2 point = Projected(vertex);
    if (glm::any(glm::lessThan(glm::abs(point), edge))) return false;
    cornersReached |= 1 << ((point.x > 0 ? 1 : 0) + (point.y > 0 ? 2 : 0));
  }
  return cornersReached == 0b1111;
}

void FlatMesh::AddFan(std::span<const FlatVertex> vertices, const AtlasRegion* region) {
  const auto allAlphas = [&](int alpha) {
    return std::ranges::all_of(vertices,
                               [&](const FlatVertex& vertex) { return vertex.color.a == alpha; });
  };
  if (vertices.size() < 3 || allAlphas(0)) return;
  const PixelBox bounds = VisibleBounds(vertices);
  const int area = (bounds.max.x - bounds.min.x) * (bounds.max.y - bounds.min.y);
  if (area == 0) return;

  State state{.depthTested = _depthTested, .clip = _clips.back()};
  if (region != nullptr) state.page = region->page;
  if (area >= kLargeArea) {
    state.blended = !allAlphas(255) || (region != nullptr && !region->opaque);
  } else if (region == nullptr && !_batches.empty()) {
    // A small plain shape samples the white of the page in use, so it need not break the batch.
    state.page = _batches.back().state.page;
  }
  if (!state.blended && !_depthTested && bounds == _clips.front() && FillsScreen(vertices)) {
    DropShapes();
    _coversScreen = true;
  }

  if (_batches.empty() || _batches.back().state != state) {
    _batches.push_back({state, static_cast<std::uint32_t>(_indices.size()), 0});
  }
  const auto first = static_cast<std::uint32_t>(_vertices.size());
  for (FlatVertex vertex : vertices) {
    if (region == nullptr) vertex.uv = Atlas::kWhiteUv;
    _vertices.push_back(vertex);
  }
  for (std::uint32_t i = 2; i < vertices.size(); ++i) {
    _indices.insert(_indices.end(), {first, first + i - 1, first + i});
    _batches.back().indexCount += 3;
  }
}

}  // namespace paws
