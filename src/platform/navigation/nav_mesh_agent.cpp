/*
 * Keeps agents on the mesh and walks them to their destinations. In a step, an agent first
 * reconciles its transform with `_place`, then plans a route if one is pending, then walks it and
 * writes the new place back to the transform. Moving an agent by other means drops its route but
 * not its destination, so the next step plans again by itself. The step dereferences the mesh, so
 * it may run only while one exists.
 */
#include "platform/navigation/nav_mesh_agent.h"

#include <algorithm>
#include <cmath>

#include "platform/content/schema.h"
#include "platform/core/time.h"
#include "platform/navigation/nav_mesh_controller.h"
#include "platform/navigation/nav_route.h"

namespace paws {
namespace {

/// A transform that is further than this from its agent's place was moved by someone else.
constexpr float kTolerance = 1e-3F;
/// Agents begin to step aside this far before they would touch.
constexpr float kCourtesy = 1.5F;
/// The share of a stride that may go sideways: small enough that the way always gets shorter.
constexpr float kMostSidestep = 0.5F;
constexpr int kCornersPerStep = 4;

// Not owned: an agent is listed while it is enabled. Agents step in this order, so later ones
// sidestep from places that earlier ones have just reached.
std::vector<NavMeshAgent*> activeAgents;

}  // namespace

void NavMeshAgent::Describe(Schema<NavMeshAgent>& schema) {
  schema.Field("speed", &NavMeshAgent::_speed).Positive();
  schema.Field("acceleration", &NavMeshAgent::_acceleration).Positive();
  schema.Field("angularSpeed", &NavMeshAgent::_angularSpeed).AtLeast(0);
  schema.Field("stoppingDistance", &NavMeshAgent::_stoppingDistance).AtLeast(0);
  schema.Field("radius", &NavMeshAgent::_radius).AtLeast(0);
}

// Here and not in the header, where `NavRoute` is incomplete and its `unique_ptr` could not be
// destroyed.
NavMeshAgent::NavMeshAgent() = default;
NavMeshAgent::~NavMeshAgent() = default;

void NavMeshAgent::OnEnabled() { activeAgents.push_back(this); }

void NavMeshAgent::OnDisabled() {
  std::erase(activeAgents, this);
  ForgetPlace();
  _destination.reset();
  _pace = 0;
  _velocity = Vec3(0);
}

void NavMeshAgent::SetDestination(Vec3 destination) {
  if (_destination == destination) return;
  _destination = destination;
  // The pace stays, so an agent sent elsewhere in mid-walk does not start again from rest.
  _route.reset();
}

bool NavMeshAgent::HasPath() const { return RemainingDistance() > 0; }

float NavMeshAgent::RemainingDistance() const { return _route ? _route->RemainingDistance() : 0; }

void NavMeshAgent::Move(Vec3 offset) {
  GetTransform().SetPosition(GetTransform().Position() + offset);
  if (IsActiveAndEnabled() && NavMeshController::IsReady()) KeepOnMesh(*NavMeshController::Mesh());
}

void NavMeshAgent::Warp(Vec3 position) {
  // With a place, `KeepOnMesh` would slide from it and stop at edges on the way; without one it
  // takes the nearest point.
  ForgetPlace();
  GetTransform().SetPosition(position);
  Move(Vec3(0));
}

void NavMeshAgent::ForgetPlace() {
  _place.reset();
  _route.reset();
}

void NavMeshAgent::LeaveMesh() {
  for (NavMeshAgent* agent : activeAgents) agent->ForgetPlace();
}

void NavMeshAgent::StepAll() {
  const NavMesh& mesh = *NavMeshController::Mesh();
  for (NavMeshAgent* agent : activeAgents) {
    agent->KeepOnMesh(mesh);
    if (agent->PathPending()) {
      agent->_route = std::make_unique<NavRoute>(mesh, *agent->_place, *agent->_destination);
    }
    // `Walk` divides by the time passed, so a frame of no length is skipped.
    if (agent->_route && Time::Delta() > 0) agent->Walk(Time::Delta());
  }
}

void NavMeshAgent::KeepOnMesh(const NavMesh& mesh) {
  const Vec3 position = GetTransform().Position();
  if (_place && glm::distance(position, _place->position) < kTolerance) return;
  _place = _place ? mesh.Slide(*_place, position) : mesh.Nearest(position);
  _route.reset();
  GetTransform().SetPosition(_place->position);
}

void NavMeshAgent::Walk(float seconds) {
  const float toStop = _route->RemainingDistance() - _stoppingDistance;
  if (toStop <= 0) {
    _pace = 0;
    _velocity = Vec3(0);
    return;
  }
  // The fastest pace from which it can still stop in time, from v² = 2as: with an acceleration of
  // 20 and 0.1 to go, it is 2.
  const float brakingPace = std::sqrt(2 * _acceleration * toStop);
  _pace = std::min(MoveTowards(_pace, _speed, _acceleration * seconds), brakingPace);

  const Vec3 start = _place->position;
  // A hair too far, so that rounding never leaves it just short of its stopping distance.
  float stride = std::min(_pace * seconds, toStop + kTolerance);
  for (int corner = 0; corner < kCornersPerStep && stride > 0 && HasPath(); ++corner) {
    const Vec3 here = _route->Position().position;
    const float toCorner = glm::distance(here, _route->NextCorner());
    const Vec3 heading = (_route->NextCorner() - here) / toCorner;
    // Close to a corner or to the stop it heads straight there, and the cap at `toCorner` keeps it
    // from overshooting.
    const bool hasRoom = std::min(toCorner, toStop) > stride + kCourtesy;
    _route->MoveTo(hasRoom ? here + glm::normalize(heading + Sidestep(heading)) * stride
                           : here + heading * std::min(stride, toCorner));
    // What is left goes towards the next corner: a stride of 0.5 with the corner 0.2 away leaves
    // 0.3. A stride that ends before the corner goes negative here, which ends the loop.
    stride -= toCorner;
  }
  _place = _route->Position();
  GetTransform().SetPosition(_place->position);
  _velocity = (_place->position - start) / seconds;
  Face(_velocity, seconds);
}

Vec3 NavMeshAgent::Sidestep(Vec3 heading) const {
  const Vec3 right{heading.z, 0, -heading.x};
  float push = 0;
  for (const NavMeshAgent* other : activeAgents) {
    if (other == this || !other->_place) continue;
    const Vec3 offset = other->_place->position - _place->position;
    const float room = _radius + other->_radius;
    const float reach = room + kCourtesy;
    if (glm::dot(offset, offset) >= reach * reach) continue;
    const float aside = glm::dot(offset, right);
    if (std::abs(aside) >= room) continue;
    // Two agents of radius 1 have a room of 2 and a reach of 3.5, so one straight ahead at 1.75
    // gives 0.5.
    const float urgency = (1 - glm::length(offset) / reach) * (1 - std::abs(aside) / room);
    // Met head on, both keep to their right.
    push += aside > kTolerance ? -urgency : urgency;
  }
  constexpr float kEagerness = 3;
  return right * std::clamp(push * kEagerness, -kMostSidestep, kMostSidestep);
}

void NavMeshAgent::Face(Vec3 heading, float seconds) {
  if (glm::length(heading) < kTolerance) return;
  const Vec3 forward = GetTransform().Forward();
  const float yaw = glm::degrees(std::atan2(forward.x, forward.z));
  // The remainder lies within ±180, so it turns the short way: from a yaw of 170 to -170 is -340,
  // which becomes 20.
  const float turn = std::remainder(glm::degrees(std::atan2(heading.x, heading.z)) - yaw, 360.0F);
  GetTransform().SetRotation(
      FromEuler({0, yaw + MoveTowards(0, turn, _angularSpeed * seconds), 0}));
}

}  // namespace paws
