/*
 * Compares tessellated shapes with exact geometry: the volume shows that a mesh is closed and
 * faces outwards, and its vertices show how far the shape reaches in a direction. Both checks walk
 * the same table of solids. Tiled floors have no volume and are measured by area instead.
 */
#include "platform/render/world/shape.h"

#include <glm/gtc/constants.hpp>

#include "support/testing.h"

namespace paws {
namespace {

constexpr float kPi = glm::pi<float>();

/// Right only for a closed mesh whose triangles all face outwards.
float VolumeOf(const Mesh& mesh) {
  float volume = 0;
  for (const Mesh::Triangle& triangle : mesh.triangles) {
    const Vec3 a = mesh.vertices[triangle.corners[0]].position;
    const Vec3 b = mesh.vertices[triangle.corners[1]].position;
    const Vec3 c = mesh.vertices[triangle.corners[2]].position;
    // The cross product is twice the triangle's area and -plane.w its plane's distance from the
    // origin, so each term is a pyramid with its tip at the origin. For the 2x3x4 box each of the
    // six faces gives 4, such as 12 * 1 / 3 for an x face, and the sum is 24.
    volume += glm::length(glm::cross(b - a, c - a)) * -triangle.plane.w / 6;
  }
  return volume;
}

// The volume is that of the ideal solid, worked out by formula and not taken from a mesh.
struct Solid {
  const char* name;
  Shape shape;
  float volume;
};

// A corner radius of 9 on a box of side 2 acts as 1, which makes a sphere. The capsule is that
// sphere plus a cylinder of length 5 - 2 = 3. The ring has a tube radius of 0.5 around a circle of
// radius 2, so its volume is 2 * pi * pi * 2 * 0.25.
const Solid kSolids[] = {
    {"box", {ShapeKind::Box, {2, 3, 4}}, 24},
    {"sphere", {ShapeKind::Box, Vec3(2), 9}, kPi * 4 / 3},
    {"capsule", {ShapeKind::Box, {2, 2, 5}, 1}, kPi * 4 / 3 + kPi * 3},
    {"pyramid", {ShapeKind::Box, {2, 3, 2}, 0, 0}, 4},
    {"ellipsoid", {ShapeKind::Ball, {2, 4, 6}}, kPi * 8},
    {"dome", {ShapeKind::Dome, Vec3(2)}, kPi * 2 / 3},
    {"cylinder", {ShapeKind::Cylinder, {2, 3, 2}}, kPi * 3},
    {"cone", {ShapeKind::Cylinder, {2, 3, 2}, 0, 0}, kPi},
    {"ring", {ShapeKind::Ring, {5, 1, 5}}, kPi* kPi},
};

TEST(Shape, MeshesAreClosedAndFaceOutwards) {
  for (const Solid& solid : kSolids) {
    SCOPED_TRACE(solid.name);
    const Mesh mesh = Tessellate(solid.shape, 0.002F);
    // Flat facets cannot match a curved surface exactly, hence the two percent.
    EXPECT_NEAR(VolumeOf(mesh), solid.volume, solid.volume * 0.02F);
    for (const Mesh::Triangle& triangle : mesh.triangles) {
      for (const uint32_t corner : triangle.corners) {
        // Smoothed normals may lean away from the flat triangle but must stay on its outer side.
        ASSERT_GT(glm::dot(mesh.vertices[corner].normal, Vec3(triangle.plane)), 0);
      }
    }
  }
}

TEST(Shape, FarthestPointAgreesWithTheMesh) {
  for (const Solid& solid : kSolids) {
    const Mesh mesh = Tessellate(solid.shape, 0.002F);
    for (const Vec3 direction : {Vec3(1, 0.2F, -0.5F), Vec3(-0.3F, 1, 0.4F), kUp}) {
      float farthest = 0;
      for (const Mesh::Vertex& vertex : mesh.vertices) {
        farthest = std::max(farthest, glm::dot(vertex.position, direction));
      }
      // Compares the reach and not the points, because several can be equally far, such as all the
      // top corners of a box when looking up.
      EXPECT_NEAR(glm::dot(FarthestPoint(solid.shape, direction), direction), farthest, 0.03F)
          << solid.name;
    }
  }
}

TEST(Shape, EvenAndOddTilesShareAFloorThatIsNoWholeNumberOfTiles) {
  for (const ShapeKind kind : {ShapeKind::EvenTiles, ShapeKind::OddTiles}) {
    const Mesh mesh = Tessellate({.kind = kind, .size = {10, 0, 7}, .tile = 4}, 1);
    float area = 0;
    for (size_t first = 0; first < mesh.vertices.size(); first += 4) {
      const Vec3 diagonal = mesh.vertices[first + 2].position - mesh.vertices[first].position;
      // Each tile has four vertices, the first and third being opposite corners, so a full tile
      // adds 4 * 4 = 16 and a cut one less. Each kind must cover half of 10 * 7.
      area += diagonal.x * diagonal.z;
    }
    EXPECT_FLOAT_EQ(area, 35);
  }
}

}  // namespace
}  // namespace paws
