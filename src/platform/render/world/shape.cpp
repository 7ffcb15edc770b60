#include "platform/render/world/shape.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

namespace paws {
namespace {

constexpr float kQuarterTurn = glm::half_pi<float>();
constexpr float kTiny = 1e-6F;
constexpr int kMostChordsToAQuarter = 12;
/// With fewer, a circle reads as a polygon however small it is.
constexpr int kFewestChordsToACircle = 6;
/// A rounding of no more than this many tolerances is left sharp.
constexpr float kLeastRounding = 2;
/// A flat top shows its outline plainly and takes few triangles, so it gets this share of the
/// tolerance.
constexpr float kFlatTolerance = 0.4F;

/// How many chords some quarters of a circle need.
int ChordsFor(int quarters, float radius, float tolerance, int fewest) {
  const float angle = std::sqrt(8 * tolerance / std::max(radius, kTiny));
  const float chords = std::round(static_cast<float>(quarters) * kQuarterTurn / angle);
  return std::clamp(static_cast<int>(chords), fewest, quarters * kMostChordsToAQuarter);
}

/// A point of a flat outline: `normal` times a radius, from the corner that `side` picks.
struct ArcPoint {
  Vec2 normal;
  Vec2 side;
};

/// Some quarters of a circle, anticlockwise from the start of `firstQuarter`, with both ends.
std::vector<ArcPoint> Arc(int firstQuarter, int quarters, int chords) {
  const auto at = [&](float share) {
    const float angle =
        (static_cast<float>(firstQuarter) + static_cast<float>(quarters) * share) * kQuarterTurn;
    return Vec2(std::cos(angle), std::sin(angle));
  };
  std::vector<ArcPoint> points;
  for (int step = 0; step <= chords; ++step) {
    points.push_back(
        {at(static_cast<float>(step) / static_cast<float>(chords)), glm::sign(at(0.5F))});
  }
  return points;
}

/// The same, with each quarter round a corner of its own, so that straight runs lie between them.
std::vector<ArcPoint> Corners(int firstQuarter, int quarters, float radius, float tolerance) {
  std::vector<ArcPoint> points;
  for (int quarter = firstQuarter; quarter < firstQuarter + quarters; ++quarter) {
    const std::vector<ArcPoint> corner = Arc(quarter, 1, ChordsFor(1, radius, tolerance, 1));
    points.insert(points.end(), corner.begin(), corner.end());
  }
  return points;
}

/// Every shape is a side profile swept round a plan.
struct Sweep {
  /// Half the size of the box that the rounded surface is wrapped round.
  Vec3 core{0};
  /// The radii of the ellipse along which the profile's centre travels.
  Vec2 orbit{0};
  /// The radii of the rounding.
  Vec3 round{0};
};

Sweep SweepOf(const Shape& shape) {
  const Vec3 half = shape.size * 0.5F;
  const Vec2 plan(half.x, half.z);
  const float radius = std::min({shape.radius, half.x, half.y, half.z});
  switch (shape.kind) {
    case ShapeKind::Box:
      return {.core = half - radius, .round = Vec3(radius)};
    case ShapeKind::Ball:
    case ShapeKind::Dome:
      return {.round = half};
    case ShapeKind::Cylinder:
      return {.core = {0, half.y - radius, 0}, .orbit = plan - radius, .round = Vec3(radius)};
    case ShapeKind::Ring:
      return {.orbit = plan - half.y, .round = Vec3(half.y)};
    case ShapeKind::EvenTiles:
    case ShapeKind::OddTiles:
    case ShapeKind::Sheet: {
      const float corner = std::min({shape.radius, half.x, half.z});
      return {.core = {half.x - corner, 0, half.z - corner}, .orbit = Vec2(corner)};
    }
    case ShapeKind::Disc:
      return {.orbit = plan};
  }
  return {};
}

float WidthAt(const Shape& shape, float y) {
  return shape.taper == 1 ? 1
                          : glm::mix(1.0F, shape.taper, y / std::max(shape.size.y, kTiny) + 0.5F);
}

void ApplyTaper(const Shape& shape, Mesh::Vertex& vertex) {
  const float width = std::max(WidthAt(shape, vertex.position.y), 0.01F);
  const float slope = (shape.taper - 1) / std::max(shape.size.y, kTiny);
  Vec3& normal = vertex.normal;
  normal.y =
      normal.y * width - slope * (normal.x * vertex.position.x + normal.z * vertex.position.z);
  vertex.position *= Vec3(width, 1, width);
}

std::vector<ArcPoint> PlanOf(const Sweep& sweep, float tolerance) {
  const Vec2 radii = sweep.orbit + Vec2(sweep.round.x, sweep.round.z);
  const float radius = (radii.x + radii.y) / 2;
  if (sweep.core.x > kTiny || sweep.core.z > kTiny) return Corners(0, 4, radius, tolerance);
  // An even number keeps the left side like the right.
  const int chords = 2 * ChordsFor(2, radius, tolerance, kFewestChordsToACircle / 2);
  std::vector<ArcPoint> circle = Arc(0, 4, chords);
  circle.pop_back();
  return circle;
}

std::vector<ArcPoint> ProfileOf(const Shape& shape, const Sweep& sweep, float tolerance) {
  const float radius = (sweep.round.y + std::min(sweep.round.x, sweep.round.z)) / 2;
  switch (shape.kind) {
    case ShapeKind::Sheet:
    case ShapeKind::Disc:
      return {{{0, 1}, {1, 1}}};
    case ShapeKind::Ball:
      return Arc(-1, 2, ChordsFor(2, radius, tolerance, kFewestChordsToACircle / 2));
    case ShapeKind::Dome:
      return Arc(0, 1, ChordsFor(1, radius, tolerance, 2));
    case ShapeKind::Ring:
      return Arc(0, 4, ChordsFor(4, radius, tolerance, 4));
    default:
      return Corners(-1, 2, radius, tolerance);
  }
}

/// Adds the triangle unless it has no area, as at the poles of a ball.
void AddTriangle(Mesh& mesh, size_t a, size_t b, size_t c) {
  const Vec3 origin = mesh.vertices[a].position;
  const Vec3 normal =
      glm::cross(mesh.vertices[c].position - origin, mesh.vertices[b].position - origin);
  if (glm::length(normal) < kTiny) return;
  const Vec3 unit = glm::normalize(normal);
  mesh.triangles.push_back(
      {Vec4(unit, -glm::dot(unit, origin)),
       {static_cast<uint32_t>(a), static_cast<uint32_t>(b), static_cast<uint32_t>(c)}});
}

/// Whole tiles meet at the centre; those at the edges are cut.
Mesh LayTiles(const Shape& shape) {
  const Vec2 half = Vec2(shape.size.x, shape.size.z) * 0.5F;
  const glm::ivec2 reach(glm::ceil(half / shape.tile));
  const bool wantsOdd = shape.kind == ShapeKind::OddTiles;
  Mesh mesh;
  for (int z = -reach.y; z < reach.y; ++z) {
    for (int x = -reach.x; x < reach.x; ++x) {
      if (((x + z) % 2 != 0) != wantsOdd) continue;
      const size_t first = mesh.vertices.size();
      for (const Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
        const Vec2 point = glm::clamp((Vec2(x, z) + corner) * shape.tile, -half, half);
        mesh.vertices.push_back({{point.x, 0, point.y}, kUp});
      }
      AddTriangle(mesh, first, first + 1, first + 2);
      AddTriangle(mesh, first, first + 2, first + 3);
    }
  }
  return mesh;
}

Vec2 UnitOrZero(Vec2 vector) { return vector / std::max(glm::length(vector), kTiny); }

}  // namespace

Mesh Tessellate(const Shape& shape, float tolerance) {
  if (shape.kind == ShapeKind::EvenTiles || shape.kind == ShapeKind::OddTiles)
    return LayTiles(shape);
  Shape simplified = shape;
  if (shape.radius <= kLeastRounding * tolerance) simplified.radius = 0;
  const Sweep sweep = SweepOf(simplified);
  const bool isFlat = shape.kind == ShapeKind::Sheet || shape.kind == ShapeKind::Disc ||
                      shape.kind == ShapeKind::Cylinder;
  const std::vector<ArcPoint> plan = PlanOf(sweep, isFlat ? tolerance * kFlatTolerance : tolerance);
  const std::vector<ArcPoint> profile = ProfileOf(shape, sweep, tolerance);
  const bool isEllipsoid = shape.kind == ShapeKind::Ball || shape.kind == ShapeKind::Dome;

  Mesh mesh;
  for (const ArcPoint& row : profile) {
    for (const ArcPoint& column : plan) {
      const Vec3 normal(column.normal.x * row.normal.x, row.normal.y,
                        column.normal.y * row.normal.x);
      const Vec2 orbit = sweep.orbit * column.normal;
      const Vec3 corner = sweep.core * Vec3(column.side.x, row.side.y, column.side.y);
      Mesh::Vertex vertex{corner + Vec3(orbit.x, 0, orbit.y) + sweep.round * normal,
                          isEllipsoid ? normal / glm::max(sweep.round, kTiny) : normal};
      ApplyTaper(shape, vertex);
      vertex.normal = glm::normalize(vertex.normal);
      mesh.vertices.push_back(vertex);
    }
  }

  const size_t columns = plan.size();
  const size_t top = (profile.size() - 1) * columns;
  for (size_t row = 0; row < top; row += columns) {
    for (size_t column = 0; column < columns; ++column) {
      const size_t here = row + column;
      const size_t next = row + (column + 1) % columns;
      AddTriangle(mesh, here, next, next + columns);
      AddTriangle(mesh, here, next + columns, here + columns);
    }
  }
  if (shape.kind == ShapeKind::Ring || isEllipsoid) return mesh;
  for (size_t column = 1; column + 1 < columns; ++column) {
    AddTriangle(mesh, top, top + column, top + column + 1);
    if (top > 0) AddTriangle(mesh, 0, column + 1, column);
  }
  return mesh;
}

bool Encloses(const Shape& shape, Vec3 point, float margin) {
  // A dome is open, so whatever is just above its rim can be seen from below.
  constexpr float kSeenUnderRim = 0.08F;
  const Sweep sweep = SweepOf(shape);
  const float width = std::max(WidthAt(shape, point.y), kTiny);
  point /= Vec3(width, 1, width);
  switch (shape.kind) {
    case ShapeKind::Box: {
      const Vec3 beyond = glm::abs(point) - sweep.core;
      const float within = std::min(std::max({beyond.x, beyond.y, beyond.z}), 0.0F);
      return glm::length(glm::max(beyond, 0.0F)) + within < sweep.round.x - margin;
    }
    case ShapeKind::Dome:
      if (point.y < shape.size.y * kSeenUnderRim) return false;
      [[fallthrough]];
    case ShapeKind::Ball:
      return glm::length(point / glm::max(sweep.round - margin, kTiny)) < 1;
    default:
      return false;
  }
}

Vec3 FarthestPoint(const Shape& shape, Vec3 direction) {
  const Sweep sweep = SweepOf(shape);
  const Vec2 orbit = sweep.orbit * UnitOrZero(sweep.orbit * Vec2(direction.x, direction.z));
  const Vec3 stretched = sweep.round * direction;
  const Vec3 side(std::copysign(1.0F, direction.x), std::copysign(1.0F, direction.y),
                  std::copysign(1.0F, direction.z));
  Vec3 point = sweep.core * side + Vec3(orbit.x, 0, orbit.y) +
               sweep.round * stretched / std::max(glm::length(stretched), kTiny);
  if (shape.taper == 1) return point;

  const auto tapered = [&](float y) {
    const float width = WidthAt(shape, y);
    return Vec3(point.x * width, y, point.z * width);
  };
  const Vec3 near = tapered(point.y);
  const Vec3 opposite = tapered(-point.y);
  return glm::dot(near, direction) >= glm::dot(opposite, direction) ? near : opposite;
}

}  // namespace paws
