#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/render/camera_view.h"
#include "platform/render/world/frustum.h"
#include "platform/render/world/model.h"

namespace paws {

class ModelRenderer;

struct WorldVertex {
  Vec3 position;
  std::array<uint8_t, 4> color;
};

/// Everything that one view sees of the models, merged into a few lists of lit triangles in world
/// space. A software rasteriser pays dearly for each draw call and each triangle it is handed, so
/// the posing, the lighting and all culling, down to single back faces, are done here.
class WorldMesh {
 public:
  /// Three indices into `Vertices()` for each triangle.
  using Indices = std::vector<uint32_t>;

  struct Water {
    const Material* material;
    Indices indices;
  };

  /// Replaces the contents with what `view` sees of the enabled renderers.
  void Build(const CameraView& view);

  const std::vector<WorldVertex>& Vertices() const { return _vertices; }
  /// From the lowest to the highest.
  const Indices& Ground() const { return _ground; }
  /// On the plane y = 0, overlapping; their colour multiplies the ground's.
  const Indices& Shadows() const { return _shadows; }
  const Indices& Solids() const { return _solids; }
  const std::vector<Water>& Waters() const { return _waters; }
  /// From far to near.
  const Indices& Translucent() const { return _translucent; }

 private:
  struct Placed {
    const ModelPart* part;
    Mat4 toWorld;
    Color color;
    int detail;
    /// Where it comes in a list that is sorted.
    float order = 0;
  };

  void AddRenderer(ModelRenderer& renderer, const Frustum& frustum);
  void AddPiece(Placed piece, const ModelRenderer& renderer);
  void AddSorted(std::vector<Placed>& pieces, Indices& indices);
  void AddSurface(const Placed& piece, Indices& indices);
  void AddOutline(const Placed& piece, Color color, float width);
  void AddShadow(const Placed& piece, float tolerance);
  /// Adds the triangles that face the eye, with what `makeVertex` makes of their corners.
  template <class MakeVertex>
  void AddFacing(const Placed& piece, Indices& indices, MakeVertex makeVertex);
  Indices& WaterOf(const Material& material);

  CameraView _view;
  std::vector<WorldVertex> _vertices;
  Indices _ground;
  Indices _shadows;
  Indices _solids;
  std::vector<Water> _waters;
  Indices _translucent;
  /// Where each vertex of the piece being added has gone.
  Indices _added;
  std::vector<Placed> _groundPieces;
  std::vector<Placed> _translucentPieces;
};

}  // namespace paws
