#pragma once

#include "platform/navigation/nav_bake.h"
#include "platform/scene/component.h"

namespace paws {

class NavMesh;

/// Holds the settings with which a level's mesh is baked.
class NavMeshSurface final : public Component {
 public:
  static void Describe(Schema<NavMeshSurface>& schema);
  NavSettings Settings() const { return {_cellSize, _agentRadius}; }

 private:
  float _cellSize = NavSettings().cellSize;
  float _agentRadius = NavSettings().agentRadius;
};

/// The one navigation mesh, baked from the active `NavFloor` and `NavObstacle` components.
class NavMeshController {
 public:
  static void Initialise(const NavMeshSurface& surface);
  /// Forgets the mesh, any bake under way and every waiting callback.
  static void Reset();

  /// Bakes over the next few frames, during which agents keep to the old mesh. It takes in the
  /// scene as it is at the end of this frame, or when a bake that is under way has finished.
  static void Bake(Delegate<> onBaked = {});
  /// True once a bake has found floor; a rebake does not interrupt it.
  static bool IsReady() { return Mesh() != nullptr; }
  /// Calls back at once if the mesh is ready, and otherwise as soon as it is.
  static void InvokeOrSubscribe(Delegate<> onReady);

  /// Null until ready. Do not keep it, or points on it, beyond the frame.
  static const NavMesh* Mesh();
  /// The reachable point nearest to `target` for someone at `from`; `target` until ready.
  static Vec3 NearestReachable(Vec3 from, Vec3 target);

 private:
  static void Step();
  static void Install(std::unique_ptr<NavMesh> mesh);
};

}  // namespace paws
