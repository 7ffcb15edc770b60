#pragma once

#include <memory>
#include <optional>

#include "platform/navigation/nav_mesh.h"
#include "platform/scene/component.h"

namespace paws {

class NavRoute;

/// Walks its object over the navigation mesh, and while enabled keeps it on the mesh however it is
/// moved. Agents step aside for each other where there is room and pass through where there is
/// none, so they never jam. Disabling one stops it and drops its destination.
class NavMeshAgent final : public Component {
 public:
  static void Describe(Schema<NavMeshAgent>& schema);

  NavMeshAgent();
  ~NavMeshAgent() override;

  /// A point off the mesh means the nearest one that can be reached. A new destination is pending
  /// until the agents' next step; the present one, given again, changes nothing.
  void SetDestination(Vec3 destination);
  bool PathPending() const { return _destination && !_route; }
  /// True until the end of the way is reached.
  bool HasPath() const;
  /// Along the way to its reachable end; 0 without one.
  float RemainingDistance() const;
  Vec3 Velocity() const { return _velocity; }

  /// Moves it now, sliding along the edges it meets.
  void Move(Vec3 offset);
  /// Puts it on the mesh nearest to `position`, whatever lies between.
  void Warp(Vec3 position);

  float Speed() const { return _speed; }
  void SetSpeed(float speed) { _speed = speed; }
  void SetAcceleration(float acceleration) { _acceleration = acceleration; }
  void SetAngularSpeed(float degreesPerSecond) { _angularSpeed = degreesPerSecond; }
  float StoppingDistance() const { return _stoppingDistance; }

 private:
  friend class NavMeshController;

  static void StepAll();
  /// Every agent forgets its place and way, to find them anew on the next mesh.
  static void LeaveMesh();

  void OnEnabled() override;
  void OnDisabled() override;

  void ForgetPlace();
  void KeepOnMesh(const NavMesh& mesh);
  void Walk(float seconds);
  Vec3 Sidestep(Vec3 heading) const;
  void Face(Vec3 heading, float seconds);

  float _speed = 3.5F;
  float _acceleration = 20;
  float _angularSpeed = 540;
  float _stoppingDistance = 0;
  float _radius = 1;  ///< The room that others leave it; the margin to walls is the mesh's.

  std::optional<NavPoint> _place;
  std::optional<Vec3> _destination;
  std::unique_ptr<NavRoute> _route;
  float _pace = 0;
  Vec3 _velocity{0};
};

}  // namespace paws
