/*
 * Answers where the nearest walkable point is and how far a move can go, on a mesh baked as a
 * single Detour tile. The constructor lists every polygon with its bounds and an island number,
 * shared by the polygons that connect. The nearest-point searches go through that list, while
 * Slide leaves the work to Detour. Targets are flattened to y = 0, the height of the ground.
 */
#include "platform/navigation/nav_mesh.h"

#include <array>
#include <limits>
#include <stdexcept>

#include <glm/gtc/type_ptr.hpp>
#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshQuery.h>

namespace paws {
namespace {

constexpr int kSearchNodes = 4096;
constexpr int kMaxPolygonsPerSlide = 16;
constexpr float kFar = std::numeric_limits<float>::max();

float SquaredDistance(Vec3 a, Vec3 b) { return glm::dot(a - b, a - b); }

}  // namespace

// Takes over `data`, which Detour frees with the tile because of DT_TILE_FREE_DATA. The query
// keeps a plain pointer to the mesh, so the mesh must not be replaced alone.
NavMesh::NavMesh(unsigned char* data, int size)
    : _mesh(std::make_unique<dtNavMesh>()),
      _query(std::make_unique<dtNavMeshQuery>()),
      _filter(std::make_unique<dtQueryFilter>()) {
  if (dtStatusFailed(_mesh->init(data, size, DT_TILE_FREE_DATA)) ||
      dtStatusFailed(_query->init(_mesh.get(), kSearchNodes))) {
    throw std::runtime_error("The navigation mesh could not be set up");
  }
  IndexPolygons();
}

NavMesh::~NavMesh() = default;

void NavMesh::IndexPolygons() {
  // The cast picks the const overload of getTile, as Detour keeps the other one private.
  const dtMeshTile* tile = static_cast<const dtNavMesh&>(*_mesh).getTile(0);
  const dtPolyRef firstId = _mesh->getPolyRefBase(tile);
  for (int i = 0; i < tile->header->polyCount; ++i) {
    Polygon polygon{.id = firstId | static_cast<dtPolyRef>(i)};
    for (int v = 0; v < tile->polys[i].vertCount; ++v) {
      const Vec3 vertex = glm::make_vec3(&tile->verts[tile->polys[i].verts[v] * 3]);
      polygon.min = glm::min(polygon.min, vertex);
      polygon.max = glm::max(polygon.max, vertex);
    }
    // The order must stay that of the tile, because NearestReachable uses the index inside a
    // polygon's id to look it up here.
    _polygons.push_back(polygon);
  }

  // A flood fill names each island after its lowest polygon: if 0, 1 and 2 connect and 3 lies
  // apart, the islands are 0 and 3.
  for (int seed = 0; seed < tile->header->polyCount; ++seed) {
    std::vector<int> open{seed};
    while (!open.empty()) {
      const int index = open.back();
      open.pop_back();
      if (_polygons[index].island >= 0) continue;
      _polygons[index].island = seed;
      const dtPoly& polygon = tile->polys[index];
      for (int edge = 0; edge < polygon.vertCount; ++edge) {
        // Detour stores a neighbour's index plus one, and 0 for an edge with nothing beyond it.
        if (polygon.neis[edge] != 0) open.push_back(polygon.neis[edge] - 1);
      }
    }
  }
}

NavPoint NavMesh::Nearest(Vec3 position) const { return NearestOn(std::nullopt, position); }

NavPoint NavMesh::NearestReachable(const NavPoint& from, Vec3 target) const {
  return NearestOn(_polygons.at(_mesh->decodePolyIdPoly(from.polygon)).island, target);
}

NavPoint NavMesh::NearestOn(std::optional<int> island, Vec3 position) const {
  position.y = 0;
  NavPoint nearest;
  float best = kFar;
  for (const Polygon& polygon : _polygons) {
    if (island && polygon.island != *island) continue;
    // No polygon is nearer than the box around it. If the best squared distance is 4, a box 3
    // units away (9) is skipped without asking Detour.
    if (SquaredDistance(position, glm::clamp(position, polygon.min, polygon.max)) >= best) continue;
    Vec3 point;
    // A position inside the polygon comes back as it is, at distance 0, and then no later polygon
    // can beat it.
    _query->closestPointOnPolyBoundary(polygon.id, &position.x, &point.x);
    if (const float distance = SquaredDistance(position, point); distance < best) {
      best = distance;
      nearest = {point, polygon.id};
    }
  }
  return nearest;
}

NavPoint NavMesh::Slide(const NavPoint& from, Vec3 target) const {
  target.y = 0;
  // Starting from `from` means that a move Detour refuses leaves the point and its polygon as they
  // were.
  NavPoint end = from;
  std::array<dtPolyRef, kMaxPolygonsPerSlide> visited{};
  int count = 0;
  _query->moveAlongSurface(from.polygon, &from.position.x, &target.x, _filter.get(),
                           &end.position.x, visited.data(), &count, kMaxPolygonsPerSlide);
  // The visited polygons are listed from the start onwards, so the last one goes with the new
  // position.
  if (count > 0) end.polygon = visited[count - 1];
  return end;
}

}  // namespace paws
