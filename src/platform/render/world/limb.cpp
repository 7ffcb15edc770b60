/*
 * Places the copies of a part in the space of one joint and, on request, turns each into a mesh
 * without the triangles that covering pieces hide. Tolerances are rounded to a fixed set of
 * levels, and a level's meshes are kept from their first use. They are not rebuilt, so every Add
 * must come before the first call of Meshes.
 */
#include "platform/render/world/limb.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/world/model.h"

namespace paws {
namespace {

constexpr float kCoarsestTolerance = 0.2F;

}  // namespace

void Limb::Add(const ModelPart& part) {
  const float widest = std::max(part.taper, 1.0F);
  const float radius = glm::length(part.size * Vec3(widest, 1, widest)) / 2;
  const Mat4 pose = glm::translate(glm::mat4_cast(FromEuler(part.turn)), kUp * part.lift);
  for (int copy = 0; copy < part.repeat.count; ++copy) {
    const Vec3 position = part.at + part.repeat.step * static_cast<float>(copy);
    const Mat4 toJoint = glm::translate(Mat4(1), position) * pose;
    _pieces.push_back({&part, toJoint, radius});
    // Mirrored after placing, so the copy lies across the joint's own X = 0 plane.
    if (part.mirror) _pieces.push_back({&part, glm::scale(Mat4(1), {-1, 1, 1}) * toJoint, radius});
    _radius = std::max(_radius, glm::length(Vec3(toJoint[3])) + radius);
  }
}

const std::vector<Mesh>& Limb::Meshes(float tolerance) const {
  // A tolerance of 0.05 gives 2 * log2(4) = level 4, which is built at 0.2 / 2^2 = 0.05.
  const float nearest = std::round(2 * std::log2(kCoarsestTolerance / tolerance));
  const float level = std::clamp(nearest, 0.0F, kDetailLevels - 1.0F);
  std::vector<Mesh>& meshes = _meshes.at(static_cast<size_t>(level));
  if (meshes.empty()) {
    for (const Piece& piece : _pieces) {
      meshes.push_back(MeshOf(piece, kCoarsestTolerance / std::exp2(level / 2)));
    }
  }
  return meshes;
}

Mesh Limb::MeshOf(const Piece& piece, float tolerance) const {
  Mesh mesh = Tessellate(*piece.part, tolerance);
  // Planes need the inverse transpose; normals can use the matrix itself because it only turns,
  // moves and mirrors.
  const Mat4 movePlanes = glm::inverseTranspose(piece.toJoint);
  for (Mesh::Triangle& triangle : mesh.triangles) triangle.plane = movePlanes * triangle.plane;
  for (Mesh::Vertex& vertex : mesh.vertices) {
    vertex = {piece.toJoint * Vec4(vertex.position, 1), piece.toJoint * Vec4(vertex.normal, 0)};
  }

  for (const Piece& cover : _pieces) {
    if (!cover.part->covers || &cover == &piece) continue;
    const Mat4 toCover = glm::inverse(cover.toJoint);
    std::erase_if(mesh.triangles, [&](const Mesh::Triangle& triangle) {
      // A triangle goes only if one cover holds all its corners. Its vertices stay, so the other
      // triangles' indices remain valid.
      return std::ranges::all_of(triangle.corners, [&](uint32_t corner) {
        return Encloses(*cover.part, toCover * Vec4(mesh.vertices[corner].position, 1), tolerance);
      });
    });
  }
  return mesh;
}

}  // namespace paws
