#include "platform/render/world/world_mesh.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_inverse.hpp>

#include "platform/render/world/model_renderer.h"
#include "platform/render/world/sunlight.h"

namespace paws {
namespace {

/// How far a mesh may stray from its shape on the screen.
constexpr float kTolerancePixels = 0.6F;
/// A limb that has shrunk to less volume than this share of its own is not drawn.
constexpr float kLeastVolume = 1e-6F;
/// An outline lies this far behind its model, so that it shows only round the silhouette.
constexpr float kOutlineSetBack = 2.2F;
constexpr int kShadowCorners = 16;
/// A piece that measures fewer pixels than this from corner to corner is not drawn.
constexpr float kLeastPixels = 2;

inline std::array<uint8_t, 4> Pack(Vec3 rgb, float alpha) {
  const Vec4 bytes = glm::min(Vec4(rgb, alpha), 1.0F) * 255.0F + 0.5F;
  return {static_cast<uint8_t>(bytes.r), static_cast<uint8_t>(bytes.g),
          static_cast<uint8_t>(bytes.b), static_cast<uint8_t>(bytes.a)};
}

/// The world units that one pixel covers at a point.
float PixelSizeAt(const CameraView& view, Vec3 point) {
  const float depth = std::max(glm::dot(point - view.position, view.forward), 1.0F);
  return 2 * depth / (view.projection[1][1] * static_cast<float>(view.size.y));
}

float LargestScale(const glm::mat3& axes) {
  return std::max({glm::length(axes[0]), glm::length(axes[1]), glm::length(axes[2])});
}

bool MaySeeShadow(const Frustum& frustum, Vec3 center, float radius) {
  return frustum.MaySee(sunlight::ShadowOf(center), radius * sunlight::kShadowStretch);
}

/// For each corner of a shadow, the direction in which the point that casts it is the farthest.
const std::array<Vec3, kShadowCorners>& ShadowDirections() {
  static const auto directions = [] {
    std::array<Vec3, kShadowCorners> all{};
    for (int corner = 0; corner < kShadowCorners; ++corner) {
      const float angle =
          (static_cast<float>(corner) + 0.5F) * glm::two_pi<float>() / kShadowCorners;
      const Vec3 outwards(std::cos(angle), 0, std::sin(angle));
      all[corner] = outwards + kUp * glm::dot(outwards, sunlight::ShadowOf(kUp));
    }
    return all;
  }();
  return directions;
}

}  // namespace

void WorldMesh::Build(const CameraView& view) {
  _view = view;
  _vertices.clear();
  _waters.clear();
  for (Indices* indices : {&_ground, &_shadows, &_solids, &_translucent}) indices->clear();

  const Frustum frustum(view.viewProjection);
  for (ModelRenderer* renderer : ModelRenderer::All()) AddRenderer(*renderer, frustum);
  AddSorted(_groundPieces, _ground);
  AddSorted(_translucentPieces, _translucent);
}

void WorldMesh::AddRenderer(ModelRenderer& renderer, const Frustum& frustum) {
  const std::vector<ModelRenderer::LimbLook>& looks = renderer.Looks();
  for (size_t index = 0; index < looks.size(); ++index) {
    const SceneObject* joint = looks[index].joint;
    if (joint == nullptr || !joint->ActiveInHierarchy()) continue;
    const Model::Limb& limb = renderer.GetModel()->Limbs()[index];
    const Mat4& toWorld = joint->GetTransform().LocalToWorld();
    const float scale = LargestScale(toWorld);
    const float reach = limb.radius * scale;
    if (!frustum.MaySee(toWorld[3], reach) && !MaySeeShadow(frustum, toWorld[3], reach)) continue;
    if (std::abs(glm::determinant(glm::mat3(toWorld))) < kLeastVolume) continue;
    const float pixel = PixelSizeAt(_view, toWorld[3]);
    const float tolerance = kTolerancePixels * pixel;
    const int detail = ModelPart::DetailFor(tolerance / scale);

    for (size_t number = 0; number < limb.pieces.size(); ++number) {
      const Color color = looks[index].colors[number];
      const Model::Piece& piece = limb.pieces[number];
      const float radius = piece.radius * scale;
      if (color.a <= 0 || 2 * radius < kLeastPixels * pixel) continue;
      const Placed placed{piece.part, toWorld * piece.toJoint, color, detail};
      const Vec3 center = placed.toWorld[3];
      if (frustum.MaySee(center, radius)) AddPiece(placed, renderer);
      if (piece.part->shadow && MaySeeShadow(frustum, center, radius)) AddShadow(placed, tolerance);
    }
  }
}

void WorldMesh::AddPiece(Placed piece, const ModelRenderer& renderer) {
  const Vec3 center = piece.toWorld[3];
  const Material* material = renderer.GetMaterial();
  if (material != nullptr && material->HasRipples()) {
    AddSurface(piece, WaterOf(*material));
  } else if (renderer.GetModel()->IsGround()) {
    piece.order = center.y;
    _groundPieces.push_back(piece);
  } else if (piece.color.a < 1) {
    piece.order = -glm::distance(center, _view.position);
    _translucentPieces.push_back(piece);
  } else {
    AddSurface(piece, _solids);
  }
  const std::optional<OutlineStyle>& outline = renderer.GetOutline();
  if (outline && piece.part->shadow) AddOutline(piece, outline->color, outline->width);
}

void WorldMesh::AddSorted(std::vector<Placed>& pieces, Indices& indices) {
  std::ranges::stable_sort(pieces, {}, &Placed::order);
  for (const Placed& piece : pieces) AddSurface(piece, indices);
  pieces.clear();
}

template <class MakeVertex>
void WorldMesh::AddFacing(const Placed& piece, Indices& indices, MakeVertex makeVertex) {
  constexpr uint32_t kUnused = UINT32_MAX;
  const Mesh& mesh = piece.part->MeshAt(piece.detail);
  const Vec4 eye(glm::inverse(glm::mat3(piece.toWorld)) * (_view.position - Vec3(piece.toWorld[3])),
                 1);
  _added.assign(mesh.vertices.size(), kUnused);
  for (const Mesh::Triangle& triangle : mesh.triangles) {
    if (glm::dot(triangle.plane, eye) <= 0) continue;
    for (const uint32_t corner : triangle.corners) {
      if (_added[corner] == kUnused) {
        _added[corner] = static_cast<uint32_t>(_vertices.size());
        _vertices.push_back(makeVertex(mesh.vertices[corner]));
      }
      indices.push_back(_added[corner]);
    }
  }
}

void WorldMesh::AddSurface(const Placed& piece, Indices& indices) {
  const glm::mat3 axes(piece.toWorld);
  const Vec3 origin = piece.toWorld[3];
  const glm::mat3 turnNormals = glm::inverseTranspose(axes);
  const Vec3 lit = piece.color.ToVec4();
  const Vec3 shade = piece.part->glow ? lit : sunlight::Shade(lit);
  AddFacing(piece, indices, [&](const Mesh::Vertex& vertex) -> WorldVertex {
    const float exposure = sunlight::Exposure(glm::normalize(turnNormals * vertex.normal));
    return {origin + axes * vertex.position, Pack(glm::mix(shade, lit, exposure), piece.color.a)};
  });
}

void WorldMesh::AddOutline(const Placed& piece, Color color, float width) {
  const float setBack = 1 + kOutlineSetBack / glm::distance(Vec3(piece.toWorld[3]), _view.position);
  const std::array<uint8_t, 4> bytes = Pack(color.ToVec4(), 1);
  AddFacing(piece, _solids, [&](const Mesh::Vertex& vertex) -> WorldVertex {
    const Vec3 swollen = piece.toWorld * Vec4(vertex.position + vertex.normal * width, 1);
    return {_view.position + (swollen - _view.position) * setBack, bytes};
  });
}

// Every shape is convex, or is taken to be, so its shadow is a polygon through its farthest points.
void WorldMesh::AddShadow(const Placed& piece, float tolerance) {
  const glm::mat3 axes(piece.toWorld);
  const Vec3 origin = piece.toWorld[3];
  std::array<Vec3, kShadowCorners> corners;
  std::ranges::transform(ShadowDirections(), corners.begin(), [&](Vec3 direction) {
    return sunlight::ShadowOf(origin + axes * FarthestPoint(*piece.part, direction * axes));
  });

  const std::array<uint8_t, 4> bytes = Pack(sunlight::kShadow, 1);
  auto low = static_cast<uint32_t>(_vertices.size());
  _vertices.push_back({corners[0], bytes});
  for (size_t index = 1; index < corners.size(); ++index) {
    const Vec3 last = _vertices.back().position;
    const Vec3 chord = corners[(index + 1) % corners.size()] - last;
    const float bulge = std::abs(glm::cross(chord, corners[index] - last).y);
    if (bulge > tolerance * glm::length(chord)) _vertices.push_back({corners[index], bytes});
  }
  // A zigzag has fewer long slivers than a fan, and those are slow to fill.
  for (auto high = static_cast<uint32_t>(_vertices.size() - 1); low + 1 < high;) {
    const bool fromLow = (high - low) % 2 == 0;
    _shadows.insert(_shadows.end(), {low, fromLow ? low + 1 : high - 1, high});
    fromLow ? ++low : --high;
  }
}

WorldMesh::Indices& WorldMesh::WaterOf(const Material& material) {
  const auto water = std::ranges::find(_waters, &material, &Water::material);
  return water != _waters.end() ? water->indices : _waters.emplace_back(&material).indices;
}

}  // namespace paws
