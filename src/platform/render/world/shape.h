#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/core/enum_names.h"
#include "platform/core/math.h"

namespace paws {

enum class ShapeKind {
  Box,        ///< Rounded by `radius`; spheres and capsules are its extremes.
  Ball,       ///< The ellipsoid that fills `size`.
  Dome,       ///< The upper half of that ellipsoid, open below.
  Cylinder,   ///< Upright, with its rims rounded by `radius`.
  Ring,       ///< Lies flat; its tube is as thick as the shape is high.
  Sheet,      ///< Flat and seen from above only, with its corners rounded by `radius`.
  Disc,       ///< A flat ellipse, seen from above only.
  EvenTiles,  ///< The squares of one colour of a chequered floor, each `tile` wide.
  OddTiles,   ///< The squares of the other colour.
};
PAWS_ENUM_NAMES(ShapeKind, Box, Ball, Dome, Cylinder, Ring, Sheet, Disc, EvenTiles, OddTiles)

/// A simple solid, centred on the origin.
struct Shape {
  ShapeKind kind = ShapeKind::Box;
  Vec3 size{1};
  float radius = 0;
  /// Width and depth at the top, as a share of those at the bottom. 0 makes a cone or a pyramid.
  float taper = 1;
  float tile = 4;
};

struct Mesh {
  struct Vertex {
    Vec3 position;
    Vec3 normal;
  };
  struct Triangle {
    /// Positive for the points (x, y, z, 1) that see the triangle's outer side.
    Vec4 plane;
    std::array<uint32_t, 3> corners;
  };

  std::vector<Vertex> vertices;
  std::vector<Triangle> triangles;
};

/// The fewest triangles that stay within about `tolerance` of the shape's true surface.
Mesh Tessellate(const Shape& shape, float tolerance);

/// Whether a point lies `margin` deep in a box, a ball or a dome. Other shapes enclose nothing.
bool Encloses(const Shape& shape, Vec3 point, float margin);

/// The shape's farthest point in a direction, which need not have unit length.
Vec3 FarthestPoint(const Shape& shape, Vec3 direction);

}  // namespace paws
