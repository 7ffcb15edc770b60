#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/math.h"

class dtNavMesh;
class dtNavMeshQuery;
class dtQueryFilter;

namespace paws {

/// A place on a mesh. It means nothing to any other mesh, not even to a rebake of the same floor.
struct NavPoint {
  Vec3 position{0};
  std::uint32_t polygon = 0;
};

/// The walkable part of the ground plane (y = 0). It never changes once baked.
class NavMesh {
 public:
  /// Takes over a tile of navigation data, as NavBake makes it.
  NavMesh(unsigned char* data, int size);
  ~NavMesh();

  NavPoint Nearest(Vec3 position) const;
  /// The point closest to `target` among those that can be walked to from `from`.
  NavPoint NearestReachable(const NavPoint& from, Vec3 target) const;
  /// Where a short straight move ends when it slides along the edges it meets.
  NavPoint Slide(const NavPoint& from, Vec3 target) const;

 private:
  friend class NavRoute;

  struct Polygon {
    std::uint32_t id = 0;
    int island = -1;  ///< Polygons of one island are connected.
    Vec3 min{std::numeric_limits<float>::max()};
    Vec3 max{std::numeric_limits<float>::lowest()};
  };

  void IndexPolygons();
  NavPoint NearestOn(std::optional<int> island, Vec3 position) const;

  std::unique_ptr<dtNavMesh> _mesh;
  std::unique_ptr<dtNavMeshQuery> _query;
  std::unique_ptr<dtQueryFilter> _filter;
  std::vector<Polygon> _polygons;
};

}  // namespace paws
