#include "platform/render/world/shape.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

namespace paws {
namespace {

constexpr float kQuarterTurn = glm::half_pi<float>();
constexpr float kTiny = 1e-6F;
constexpr int kMostSteps = 12;
/// Four chords read as a square however small it is, so a circle has eight at least.
constexpr int kFewestRoundSteps = 2;

/// How many chords a quarter circle needs.
int StepsFor(float radius, float tolerance) {
  const float angle = std::sqrt(8 * tolerance / std::max(radius, kTiny));
  return std::clamp(static_cast<int>(std::lround(kQuarterTurn / angle)), 1, kMostSteps);
}

/// A point of a flat outline: `normal` times a radius, from the corner that `side` picks.
struct ArcPoint {
  Vec2 normal;
  Vec2 side;
};

/// Quarter circles, anticlockwise from `firstQuarter`. When they are `apart`, each has its own
/// ends, so that straight runs can lie between them.
std::vector<ArcPoint> Arcs(int firstQuarter, int quarters, int steps, bool apart) {
  std::vector<ArcPoint> points;
  for (int quarter = firstQuarter; quarter < firstQuarter + quarters; ++quarter) {
    const float middle = (static_cast<float>(quarter) + 0.5F) * kQuarterTurn;
    const Vec2 side = glm::sign(Vec2(std::cos(middle), std::sin(middle)));
    for (int step = apart || points.empty() ? 0 : 1; step <= steps; ++step) {
      const float angle =
          static_cast<float>(quarter * steps + step) * kQuarterTurn / static_cast<float>(steps);
      points.push_back({{std::cos(angle), std::sin(angle)}, side});
    }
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

std::vector<ArcPoint> ProfileOf(const Shape& shape, const Sweep& sweep, float tolerance) {
  const int steps = StepsFor(std::max({sweep.round.x, sweep.round.y, sweep.round.z}), tolerance);
  switch (shape.kind) {
    case ShapeKind::Sheet:
    case ShapeKind::Disc:
      return {{{0, 1}, {1, 1}}};
    case ShapeKind::Ball:
      return Arcs(-1, 2, std::max(steps, kFewestRoundSteps), false);
    case ShapeKind::Dome:
      return Arcs(0, 1, std::max(steps, kFewestRoundSteps), false);
    case ShapeKind::Ring:
      return Arcs(0, 4, steps, false);
    default:
      return Arcs(-1, 2, steps, sweep.core.y > kTiny);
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
  const Sweep sweep = SweepOf(shape);
  const Vec2 reach = sweep.orbit + Vec2(sweep.round.x, sweep.round.z);
  const bool hasCorners = sweep.core.x > kTiny || sweep.core.z > kTiny;
  const int planSteps =
      std::max(StepsFor(std::max(reach.x, reach.y), tolerance), hasCorners ? 1 : kFewestRoundSteps);
  std::vector<ArcPoint> plan = Arcs(0, 4, planSteps, hasCorners);
  if (!hasCorners) plan.pop_back();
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
