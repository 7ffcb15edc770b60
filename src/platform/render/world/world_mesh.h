#pragma once

#include <array>
#include <cstdint>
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

  /// A part whose shadow is cast, where it is.
  struct Caster {
    const Shape* shape;
    Mat4 toWorld;
  };

  /// One shadow: of the casters since the last one's, joined, up to `end`.
  struct CastShadow {
    size_t end;
    float tolerance;
  };

  /// Vertices and the triangles between them, numbered from the first of its own, for each list
  /// that is filled on several threads. Each lies on cache lines of its own, as threads fill
  /// neighbouring ones at once.
  struct alignas(64) Batch {
    std::vector<WorldVertex> vertices;
    Indices ground;
    Indices shadows;
    Indices solids;
    /// Where each vertex of the piece being added has gone.
    Indices added;
  };

  /// Where a slice of the work ends in each list that is shared out.
  struct SliceEnd {
    size_t ground;
    size_t shadows;
    size_t solids;
  };

  void AddLimb(const Limb& limb, const ModelRenderer::LimbLook& look, const ModelRenderer& renderer,
               const Frustum& frustum);
  void AddToItsList(const Surface& surface, const ModelRenderer& renderer);
  /// Casts the shadow of a part, or joins it to the one that its model casts.
  void Cast(const Shape& shape, const Mat4& toWorld, float tolerance);
  /// Lights the ground and the solid surfaces and lays the shadows, a slice of each on each of a
  /// few threads, and appends them in order.
  void AddInParallel();
  std::vector<SliceEnd> SliceEnds() const;
  static void AddLit(const Surface& surface, std::vector<WorldVertex>& vertices, Indices& indices,
                     Indices& added);
  void AddSolid(const SolidSurface& solid, Batch& batch) const;
  void AddShadow(size_t shadow, Batch& batch) const;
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
  std::vector<Surface> _groundSurfaces;
  std::vector<Surface> _translucentSurfaces;
  std::vector<Caster> _casters;
  std::vector<CastShadow> _shadowsCast;
  std::vector<Batch> _batches;
  /// While a model is added: whether it casts one shadow, and whether that has been begun.
  bool _isJoiningShadows = false;
  bool _isShadowBegun = false;
};

}  // namespace paws
