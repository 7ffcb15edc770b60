#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/render/camera_view.h"
#include "platform/render/world/frustum.h"
#include "platform/render/world/model.h"
#include "platform/render/world/model_renderer.h"

namespace paws {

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
  /// A shadow's corners, one in each of the directions round it.
  using ShadowCorners = std::array<Vec3, 16>;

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
  /// Where a limb is.
  struct Pose {
    glm::mat3 axes;
    Vec3 origin;
    glm::mat3 turnNormals;
    /// The camera's position, in the joint's space.
    Vec3 eye;
  };

  /// One piece of a limb, as it is to be drawn.
  struct Surface {
    const Mesh* mesh;
    Pose pose;
    Vec3 center;
    Color color;
    bool glows;
  };

  /// A surface for the solid list, lit or, with a style, as the outline round it.
  struct SolidSurface {
    Surface surface;
    const OutlineStyle* outline;
  };

  /// Vertices and the triangles between them, numbered from the first of its own. Each lies on
  /// cache lines of its own, as threads fill neighbouring ones at once.
  struct alignas(64) Batch {
    std::vector<WorldVertex> vertices;
    Indices indices;
    /// Where each vertex of the piece being added has gone.
    Indices added;
  };

  void AddLimb(const Limb& limb, const ModelRenderer::LimbLook& look, const ModelRenderer& renderer,
               const Frustum& frustum);
  void AddToItsList(const Surface& surface, const ModelRenderer& renderer);
  /// Lights the solid surfaces, a slice on each of a few threads, and appends them in order.
  void AddSolids();
  static void AddLit(const Surface& surface, std::vector<WorldVertex>& vertices, Indices& indices,
                     Indices& added);
  void AddSolid(const SolidSurface& solid, Batch& batch) const;
  /// Adds the shadow of a part, or joins it to the one that its model casts.
  void CastShadow(const Shape& shape, const Mat4& toWorld, float tolerance);
  void AddShadow(const ShadowCorners& corners, float tolerance);
  Indices& WaterOf(const Material& material);

  CameraView _view;
  std::vector<WorldVertex> _vertices;
  Indices _ground;
  Indices _shadows;
  Indices _solids;
  std::vector<Water> _waters;
  Indices _translucent;
  /// For the pieces that are added on this thread.
  Indices _added;
  std::vector<SolidSurface> _solidSurfaces;
  std::vector<Batch> _solidBatches;
  std::vector<Surface> _groundSurfaces;
  std::vector<Surface> _translucentSurfaces;
  /// While a model that casts one shadow is added: the shadow so far, and its finest tolerance.
  bool _isJoiningShadows = false;
  std::optional<ShadowCorners> _joinedShadow;
  float _joinedTolerance = 0;
};

}  // namespace paws
