/*
 * Turns the models into merged, lit, world-space triangles for one camera view. Build walks the
 * limbs on the calling thread, culls them and sorts their pieces into work lists for ground,
 * solids, translucent pieces and shadows, while water is lit at once. AddInParallel then cuts the
 * ground, shadow and solid lists into slices, fills one batch per slice and appends the batches in
 * slice order, so the result does not depend on which thread ends first. Translucent pieces come
 * last, on the calling thread. The work lists point at meshes, shapes and outlines, which must
 * stay put until Build returns.
 */
#include "platform/render/world/world_mesh.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <span>
#include <utility>

#include <glm/gtc/constants.hpp>

#include "platform/core/parallel.h"
#include "platform/render/world/sunlight.h"

namespace paws {
namespace {

/// How far a mesh may stray from its shape on the screen.
constexpr float kTolerancePixels = 1.2F;
/// A limb that has shrunk to less volume than this share of its own is not drawn.
constexpr float kLeastVolume = 1e-6F;
/// An outline lies this far behind its model, so that it shows only round the silhouette.
constexpr float kOutlineSetBack = 2.2F;
/// A piece that measures fewer pixels than this from corner to corner is not drawn.
constexpr float kLeastPixels = 2;
/// Lighting fewer triangles than this is not worth a thread of its own.
constexpr size_t kLeastTrianglesPerSlice = 4000;
/// One that measures fewer than this casts no shadow.
constexpr float kLeastPixelsForShadow = 15;
/// About as long to work out, for each part that casts a shadow, as lighting this many triangles.
constexpr size_t kShadowWork = 16;

// Only the upper end is clamped, so no channel may be negative. Adding 0.5 makes the cast round to
// the nearest: 0.5 becomes 128, and 1 becomes 255.5, which is cut to 255.
inline std::array<uint8_t, 4> Pack(Vec3 rgb, float alpha) {
  const Vec4 bytes = glm::min(Vec4(rgb, alpha), 1.0F) * 255.0F + 0.5F;
  return {static_cast<uint8_t>(bytes.r), static_cast<uint8_t>(bytes.g),
          static_cast<uint8_t>(bytes.b), static_cast<uint8_t>(bytes.a)};
}

/// The world units that one pixel covers at a point.
float PixelSizeAt(const CameraView& view, Vec3 point) {
  // The least depth of 1 keeps the size positive for points beside or behind the camera. With
  // projection[1][1] at 1, a view 1000 pixels high and a depth of 10, a pixel covers 0.02 units.
  const float depth = std::max(glm::dot(point - view.position, view.forward), 1.0F);
  return 2 * depth / (view.projection[1][1] * static_cast<float>(view.size.y));
}

float LargestScale(const glm::mat3& axes) {
  return std::max({glm::length(axes[0]), glm::length(axes[1]), glm::length(axes[2])});
}

// Slanting light stretches a sphere's shadow, so the radius grows by 1 / 0.82: a radius of 1 is
// tested as about 1.22.
bool MaySeeShadow(const Frustum& frustum, Vec3 center, float radius) {
  return frustum.MaySee(sunlight::ShadowOf(center), radius * sunlight::kShadowStretch);
}

/// For each corner of a shadow, the direction in which the point that casts it is the farthest.
const WorldMesh::ShadowCorners& ShadowDirections() {
  // Worked out on the first call. Slices may make that call at the same time; C++ lets one of them
  // initialise it while the others wait.
  static const auto directions = [] {
    WorldMesh::ShadowCorners all{};
    const auto count = static_cast<float>(all.size());
    for (size_t corner = 0; corner < all.size(); ++corner) {
      // The half step puts the first of the 16 directions at 11.25 degrees, with 22.5 degrees
      // between neighbours.
      const float angle = (static_cast<float>(corner) + 0.5F) * glm::two_pi<float>() / count;
      const Vec3 outwards(std::cos(angle), 0, std::sin(angle));
      // The upward part counts a point's height by how far it pushes the shadow outwards, so a dot
      // product with this equals that of `outwards` with the point's shadow.
      all[corner] = outwards + kUp * glm::dot(outwards, sunlight::ShadowOf(kUp));
    }
    return all;
  }();
  return directions;
}

/// Adds the triangles that face the eye, with what `makeVertex` makes of their corners. `added`
/// is scratch space.
template <class MakeVertex>
void AddFacing(const Mesh& mesh, Vec3 eye, std::vector<WorldVertex>& vertices,
               WorldMesh::Indices& indices, WorldMesh::Indices& added, MakeVertex makeVertex) {
  constexpr uint32_t kUnused = UINT32_MAX;
  const Vec4 seen(eye, 1);
  added.assign(mesh.vertices.size(), kUnused);
  for (const Mesh::Triangle& triangle : mesh.triangles) {
    // The eye must be in the mesh's own space, as the planes are. Triangles seen exactly edge-on
    // give 0 and are dropped too.
    if (glm::dot(triangle.plane, seen) <= 0) continue;
    for (const uint32_t corner : triangle.corners) {
      // A corner shared by several triangles is made once, and one that only hidden triangles use
      // is not made at all.
      if (added[corner] == kUnused) {
        added[corner] = static_cast<uint32_t>(vertices.size());
        vertices.push_back(makeVertex(mesh.vertices[corner]));
      }
      indices.push_back(added[corner]);
    }
  }
}

}  // namespace

void WorldMesh::Build(const CameraView& view) {
  _view = view;
  _vertices.clear();
  _waters.clear();
  for (Indices* indices : {&_ground, &_shadows, &_solids, &_translucent}) indices->clear();

  const Frustum frustum(view.viewProjection);
  for (ModelRenderer* renderer : ModelRenderer::All()) {
    const std::vector<ModelRenderer::LimbLook>& looks = renderer->Looks();
    // Both flags start afresh for each renderer, or Cast could join this model's parts to the
    // shadow of the one before.
    _isJoiningShadows = renderer->GetModel()->CastsOneShadow();
    _isShadowBegun = false;
    for (size_t limb = 0; limb < looks.size(); ++limb) {
      AddLimb(renderer->GetModel()->Limbs()[limb], looks[limb], *renderer, frustum);
    }
  }
  // The ground is drawn without a depth test, so this order decides what covers what. Pieces at
  // equal heights keep the order in which they were added.
  std::ranges::stable_sort(_groundSurfaces, {}, [](const Surface& each) { return each.center.y; });
  AddInParallel();

  // Blending needs the far pieces first. Negated, distances of 3 and 8 sort as -8, -3.
  std::ranges::stable_sort(_translucentSurfaces, {}, [&](const Surface& each) {
    return -glm::distance(each.center, view.position);
  });
  for (const Surface& surface : _translucentSurfaces) {
    AddLit(surface, _vertices, _translucent, _added);
  }
  _translucentSurfaces.clear();
}

void WorldMesh::AddLimb(const Limb& limb, const ModelRenderer::LimbLook& look,
                        const ModelRenderer& renderer, const Frustum& frustum) {
  if (look.joint == nullptr || !look.joint->ActiveInHierarchy()) return;
  const Mat4& toWorld = look.joint->GetTransform().LocalToWorld();
  const glm::mat3 axes(toWorld);
  const Vec3 origin = toWorld[3];
  const float scale = LargestScale(axes);
  const float reach = limb.Radius() * scale;
  // A limb outside the view may still throw its shadow into it, so both must be out of sight
  // before it is skipped.
  if (!frustum.MaySee(origin, reach) && !MaySeeShadow(frustum, origin, reach)) return;
  // A collapsed limb has no usable inverse, which the next step needs. The determinant is the
  // share of volume left: a scale of 0.1 on each axis leaves 0.001.
  if (std::abs(glm::determinant(axes)) < kLeastVolume) return;

  const glm::mat3 inverse = glm::inverse(axes);
  // The inverse transpose keeps normals perpendicular to their surface under uneven scale. With
  // the eye in joint space, AddFacing can cull by the mesh's own planes before any vertex is
  // transformed.
  const Pose pose{axes, origin, glm::transpose(inverse), inverse * (_view.position - origin)};
  const float pixel = PixelSizeAt(_view, origin);
  const float tolerance = kTolerancePixels * pixel;
  // Meshes are measured in joint units, so a world tolerance of 0.012 on a limb scaled by 2 asks
  // for 0.006.
  const std::vector<Mesh>& meshes = limb.Meshes(tolerance / scale);
  for (size_t index = 0; index < meshes.size(); ++index) {
    // Meshes, pieces and colours share one numbering. A piece skipped below loses its shadow and
    // its outline as well.
    const Limb::Piece& piece = limb.Pieces()[index];
    const ModelPart& part = *piece.part;
    const float radius = piece.radius * scale;
    if (look.colors[index].a <= 0 || 2 * radius < kLeastPixels * pixel) continue;
    const Vec3 center = origin + axes * Vec3(piece.toJoint[3]);
    if (frustum.MaySee(center, radius)) {
      const Surface surface{&meshes[index], pose, center, look.colors[index], part.glow};
      AddToItsList(surface, renderer);
      if (part.shadow && renderer.GetOutline()) {
        // The outline is an extra entry beside the piece itself. Its set-back in depth, not its
        // place in the list, keeps it behind.
        _solidSurfaces.push_back({surface, &*renderer.GetOutline()});
      }
    }
    // This stands outside the test above because a piece out of view can still shade ground that
    // is in view.
    if (part.shadow && 2 * radius >= kLeastPixelsForShadow * pixel &&
        MaySeeShadow(frustum, center, radius)) {
      Cast(part, toWorld * piece.toJoint, tolerance);
    }
  }
}

void WorldMesh::AddToItsList(const Surface& surface, const ModelRenderer& renderer) {
  const Material* material = renderer.GetMaterial();
  // The order of these tests matters: ripples win over ground, and ground over translucency, so
  // see-through ground stays in the list sorted by height.
  if (material != nullptr && material->HasRipples()) {
    AddLit(surface, _vertices, WaterOf(*material), _added);
  } else if (renderer.GetModel()->IsGround()) {
    _groundSurfaces.push_back(surface);
  } else if (surface.color.a < 1) {
    _translucentSurfaces.push_back(surface);
  } else {
    _solidSurfaces.push_back({surface, nullptr});
  }
}

void WorldMesh::Cast(const Shape& shape, const Mat4& toWorld, float tolerance) {
  _casters.push_back({&shape, toWorld});
  // The exchange tells whether this model's shadow was begun, and marks it begun only if the model
  // joins its shadows. Casters 5, 6 and 7 of a joining model share one entry that ends at 8;
  // otherwise they get three, ending at 6, 7 and 8.
  if (std::exchange(_isShadowBegun, _isJoiningShadows)) {
    CastShadow& joined = _shadowsCast.back();
    joined.end = _casters.size();
    // A joined shadow keeps the finest tolerance among its parts.
    joined.tolerance = std::min(joined.tolerance, tolerance);
  } else {
    _shadowsCast.push_back({_casters.size(), tolerance});
  }
}

std::vector<WorldMesh::SliceEnd> WorldMesh::SliceEnds() const {
  // Slices of about as much work each, and only as many as are worth a thread.
  const auto trianglesOf = [](const Surface& surface) { return surface.mesh->triangles.size(); };
  const auto solidTrianglesOf = [&](const SolidSurface& solid) {
    return trianglesOf(solid.surface);
  };
  const auto shadowWorkOf = [&](const CastShadow& shadow) {
    // The shadow before tells where this one starts. The argument must be the element inside
    // _shadowsCast, not a copy, as its address is used to find that neighbour.
    const size_t first = &shadow == _shadowsCast.data() ? 0 : (&shadow - 1)->end;
    return (shadow.end - first) * kShadowWork;
  };
  const auto total = [](const auto& items, const auto& weigh) {
    size_t sum = 0;
    for (const auto& item : items) sum += weigh(item);
    return sum;
  };
  const size_t ground = total(_groundSurfaces, trianglesOf);
  const size_t shadows = total(_shadowsCast, shadowWorkOf);
  const size_t solids = total(_solidSurfaces, solidTrianglesOf);
  // Work worth 9000 triangles makes 2 slices, if ParallelSlices allows as many; work below 4000
  // still makes one.
  const size_t slices = std::clamp<size_t>((ground + shadows + solids) / kLeastTrianglesPerSlice, 1,
                                           ParallelSlices());

  // Where each slice of one list ends.
  const auto endsOf = [&](const auto& items, size_t sumOfAll, const auto& weigh) {
    std::vector<size_t> ends;
    size_t sum = 0;
    for (size_t index = 0; index < items.size(); ++index) {
      sum += weigh(items[index]);
      // A slice ends once the running sum reaches its share. Weights 5, 1, 1, 5 in 2 slices end at
      // 2, where 6 * 2 reaches 12, and at 4.
      if (sum * slices >= sumOfAll * (ends.size() + 1)) ends.push_back(index + 1);
    }
    // Items that weigh nothing may come after the last end; the last slice takes them all.
    ends.resize(slices, items.size());
    // If the whole list weighs nothing, each item has pushed an end and the resize may have cut
    // some off; this still covers the full list.
    ends.back() = items.size();
    return ends;
  };
  const std::vector<size_t> groundEnds = endsOf(_groundSurfaces, ground, trianglesOf);
  const std::vector<size_t> shadowEnds = endsOf(_shadowsCast, shadows, shadowWorkOf);
  const std::vector<size_t> solidEnds = endsOf(_solidSurfaces, solids, solidTrianglesOf);
  std::vector<SliceEnd> ends(slices);
  for (size_t slice = 0; slice < slices; ++slice) {
    ends[slice] = {groundEnds[slice], shadowEnds[slice], solidEnds[slice]};
  }
  return ends;
}

void WorldMesh::AddInParallel() {
  const std::vector<SliceEnd> ends = SliceEnds();
  // The batches are never made fewer, so their vectors keep their memory between builds. They must
  // be in place before the threads start, as growing the vector would move them.
  _batches.resize(std::max(ends.size(), _batches.size()));
  InParallel(ends.size(), [&](size_t slice) {
    // Each slice writes to its own batch and only reads the shared lists, so no lock is needed.
    Batch& batch = _batches[slice];
    batch.vertices.clear();
    for (Indices* indices : {&batch.ground, &batch.shadows, &batch.solids}) indices->clear();
    const SliceEnd begin = slice > 0 ? ends[slice - 1] : SliceEnd{};
    const SliceEnd& end = ends[slice];
    for (size_t index = begin.ground; index < end.ground; ++index) {
      AddLit(_groundSurfaces[index], batch.vertices, batch.ground, batch.added);
    }
    for (size_t index = begin.shadows; index < end.shadows; ++index) AddShadow(index, batch);
    for (size_t index = begin.solids; index < end.solids; ++index) {
      AddSolid(_solidSurfaces[index], batch);
    }
  });

  // Batches past this count may still hold triangles of an earlier build.
  for (const Batch& batch : std::span(_batches).first(ends.size())) {
    // Batch indices count from the batch's own first vertex: index 3 of a batch that lands after
    // 500 vertices becomes 503.
    const auto offset = static_cast<uint32_t>(_vertices.size());
    _vertices.insert(_vertices.end(), batch.vertices.begin(), batch.vertices.end());
    for (const auto& [from, to] :
         {std::pair{&batch.ground, &_ground}, std::pair{&batch.shadows, &_shadows},
          std::pair{&batch.solids, &_solids}}) {
      std::ranges::transform(*from, std::back_inserter(*to),
                             [offset](uint32_t index) { return index + offset; });
    }
  }
  _groundSurfaces.clear();
  _casters.clear();
  _shadowsCast.clear();
  _solidSurfaces.clear();
}

void WorldMesh::AddLit(const Surface& surface, std::vector<WorldVertex>& vertices, Indices& indices,
                       Indices& added) {
  const Pose& pose = surface.pose;
  const Vec3 lit = surface.color.ToVec4();
  // A glowing piece has the same colour at both ends of the mix, so its exposure changes nothing.
  const Vec3 shade = surface.glows ? lit : sunlight::Shade(lit);
  AddFacing(*surface.mesh, pose.eye, vertices, indices, added, [&](const Mesh::Vertex& vertex) {
    // The matrix may change a normal's length, so it is made unit again. Exposure reaches about
    // 1.16 facing the sun, which takes the mix past the lit colour; Pack cuts what exceeds 1.
    const float exposure = sunlight::Exposure(glm::normalize(pose.turnNormals * vertex.normal));
    return WorldVertex{pose.origin + pose.axes * vertex.position,
                       Pack(glm::mix(shade, lit, exposure), surface.color.a)};
  });
}

void WorldMesh::AddSolid(const SolidSurface& solid, Batch& batch) const {
  const Surface& surface = solid.surface;
  if (solid.outline == nullptr) return AddLit(surface, batch.vertices, batch.solids, batch.added);

  const OutlineStyle& outline = *solid.outline;
  const Vec3 eye = _view.position;
  // Scaling about the eye moves a vertex along its own line of sight, so it keeps its place on the
  // screen but lies deeper. At a distance of 22 the factor is 1.1.
  const float setBack = 1 + kOutlineSetBack / glm::distance(surface.center, eye);
  const std::array<uint8_t, 4> bytes = Pack(outline.color.ToVec4(), 1);
  const Pose& pose = surface.pose;
  AddFacing(*surface.mesh, pose.eye, batch.vertices, batch.solids, batch.added,
            [&](const Mesh::Vertex& vertex) {
              // The width is added before the axes apply, so it is in joint units and grows with
              // the limb.
              const Vec3 swollen =
                  pose.origin + pose.axes * (vertex.position + vertex.normal * outline.width);
              return WorldVertex{eye + (swollen - eye) * setBack, bytes};
            });
}

// Every shape is convex, or is taken to be, so its shadow is a polygon through its farthest points.
// Those of several shapes together are the farthest of theirs in each direction.
void WorldMesh::AddShadow(size_t shadow, Batch& batch) const {
  const CastShadow& cast = _shadowsCast[shadow];
  const size_t first = shadow > 0 ? _shadowsCast[shadow - 1].end : 0;
  ShadowCorners corners;
  for (size_t caster = first; caster < cast.end; ++caster) {
    const Shape& shape = *_casters[caster].shape;
    const glm::mat3 axes(_casters[caster].toWorld);
    const Vec3 origin = _casters[caster].toWorld[3];
    for (size_t index = 0; index < corners.size(); ++index) {
      const Vec3 direction = ShadowDirections()[index];
      // Multiplying by the axes from the right applies their transpose, which takes the direction
      // into the shape's space. The point that is farthest there is also the farthest in the
      // world, even under uneven scale.
      const Vec3 corner =
          sunlight::ShadowOf(origin + axes * FarthestPoint(shape, direction * axes));
      const Vec3 outwards = direction * Vec3(1, 0, 1);
      // The first caster must fill each corner, as they hold no values before that.
      if (caster == first || glm::dot(corner, outwards) > glm::dot(corners[index], outwards)) {
        corners[index] = corner;
      }
    }
  }

  const std::array<uint8_t, 4> bytes = Pack(sunlight::kShadow, 1);
  std::vector<WorldVertex>& vertices = batch.vertices;
  auto low = static_cast<uint32_t>(vertices.size());
  vertices.push_back({corners[0], bytes});
  for (size_t index = 1; index < corners.size(); ++index) {
    const Vec3 last = vertices.back().position;
    const Vec3 chord = corners[(index + 1) % corners.size()] - last;
    // Divided by the chord's length, this is how far the corner stands off the line from the last
    // kept corner to the next one. A cross product of 2 over a chord of 4 is 0.5, so a tolerance
    // of 0.5 drops the corner.
    const float bulge = std::abs(glm::cross(chord, corners[index] - last).y);
    if (bulge > cast.tolerance * glm::length(chord)) vertices.push_back({corners[index], bytes});
  }
  // A zigzag has fewer long slivers than a fan, and those are slow to fill.
  for (auto high = static_cast<uint32_t>(vertices.size() - 1); low + 1 < high;) {
    // Five vertices give the triangles 0 1 4, 1 3 4 and 1 2 3. Fewer than three give none.
    const bool fromLow = (high - low) % 2 == 0;
    batch.shadows.insert(batch.shadows.end(), {low, fromLow ? low + 1 : high - 1, high});
    fromLow ? ++low : --high;
  }
}

WorldMesh::Indices& WorldMesh::WaterOf(const Material& material) {
  // Each rippling material has one entry. The reference returned holds only until another entry is
  // added, which may move them, so AddLit uses it straight away.
  const auto water = std::ranges::find(_waters, &material, &Water::material);
  return water != _waters.end() ? water->indices : _waters.emplace_back(Water{&material}).indices;
}

}  // namespace paws
