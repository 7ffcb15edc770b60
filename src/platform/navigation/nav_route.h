#pragma once

#include <memory>

#include "platform/navigation/nav_mesh.h"

class dtPathCorridor;

namespace paws {

/// A way across a mesh that stays valid while its walker strays from it.
class NavRoute {
 public:
  /// Leads to the reachable point nearest to `target`. The mesh must outlive the route's use.
  NavRoute(const NavMesh& mesh, const NavPoint& from, Vec3 target);
  ~NavRoute();

  NavPoint Position() const;
  Vec3 End() const;
  /// The next point to walk straight towards.
  Vec3 NextCorner() const { return _nextCorner; }
  float RemainingDistance() const { return _remainingDistance; }

  /// Moves the walker a short way, sliding along the edges it meets.
  void MoveTo(Vec3 position);

 private:
  void FindCorners();

  const NavMesh& _mesh;
  std::unique_ptr<dtPathCorridor> _corridor;
  Vec3 _nextCorner{0};
  Vec3 _cornerAfterNext{0};
  float _remainingDistance = 0;
};

}  // namespace paws
