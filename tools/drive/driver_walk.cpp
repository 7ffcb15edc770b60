/*
 * Walks the player by working out a fresh route before each frame and pushing the joystick towards
 * its next corner. The Walk overloads turn their target into a function that gives the goal.
 * WalkTo passes that goal to Steer until the player arrives or the time runs out, and the last
 * result from Steer explains a failure.
 */
#include <fmt/format.h>

#include "drive/active_objects.h"
#include "drive/driver.h"
#include "platform/navigation/nav_mesh_controller.h"
#include "platform/navigation/nav_route.h"
#include "platform/scene/scenes.h"

namespace paws {
namespace {

constexpr float kCloseEnough = 0.4F;
/// A way that ends further than this from its goal ends at a wall, and not at a table's edge.
constexpr float kLargestFurniture = 6;

Ref<Transform> FindPlayer() {
  for (const SceneObject* object : ActiveObjects()) {
    if (object->Tag() == "Player") return &object->GetTransform();
  }
  throw DriveError("there is no player to steer");
}

/// Whether `path` ends in the object's name, and the names before that are among its ancestors'.
bool IsNamed(const SceneObject& object, std::string_view path) {
  const size_t slash = path.rfind('/');
  if (slash == std::string_view::npos) return object.Name() == path;
  if (object.Name() != path.substr(slash + 1)) return false;
  // For "Ward/Row/Bed", a Bed needs some ancestor Row, which in turn needs some ancestor Ward;
  // there may be other levels between them.
  for (const SceneObject* above = object.Parent(); above != nullptr; above = above->Parent()) {
    if (IsNamed(*above, path.substr(0, slash))) return true;
  }
  return false;
}

std::string_view Trouble(Driver::Steering steering) {
  switch (steering) {
    case Driver::Steering::NoMesh:
      return "there is no navigation mesh yet";
    case Driver::Steering::NoWay:
      return "no way leads there";
    case Driver::Steering::NoJoystick:
      return "no joystick can be touched";
    default:
      return "the way is too long";
  }
}

}  // namespace

void Driver::Walk(Vec2 place, double seconds) {
  WalkTo([place] { return Vec3(place.x, 0, place.y); }, seconds);
}

void Driver::Walk(SceneObject& target, double seconds) {
  // The position is read again for each route, so a moving object is followed.
  WalkTo([goal = Ref<Transform>(&target.GetTransform())] { return goal->Position(); }, seconds);
}

void Driver::Walk(std::string_view name, double seconds) {
  for (SceneObject* object : ActiveObjects()) {
    if (IsNamed(*object, name)) return Walk(*object, seconds);
  }
  SceneObject* inactive = Scenes::FindObject(name);
  if (inactive == nullptr) throw DriveError(fmt::format("there is no object \"{}\"", name));
  Walk(*inactive, seconds);
}

Driver::Steering Driver::Steer(Vec3 place) {
  const NavMesh* mesh = NavMeshController::Mesh();
  if (mesh == nullptr) return Steering::NoMesh;
  if (!_player) _player = FindPlayer();
  place.y = 0;
  const NavRoute route(*mesh, mesh->Nearest(_player->Position()), place);
  // A goal inside furniture cannot be reached exactly, so a route that ends 1 away from it is
  // accepted, but one that ends 10 away is not. The cut-off case also wins over the distance left,
  // or a player standing at the end of such a route would count as arrived.
  const bool isCutOff = glm::distance(route.End(), place) > kLargestFurniture;
  if (isCutOff || route.RemainingDistance() <= kCloseEnough) {
    ReleaseStick();
    return isCutOff ? Steering::NoWay : Steering::Arrived;
  }
  const Vec3 heading = glm::normalize(route.NextCorner() - route.Position().position);
  // Z on the ground becomes up on the stick.
  return TryPushStick({heading.x, heading.z}) ? Steering::UnderWay : Steering::NoJoystick;
}

void Driver::WalkTo(const std::function<Vec3()>& goal, double seconds) {
  RequireRunning();
  const Ref<Transform> player = FindPlayer();
  Steering steering = Steering::UnderWay;
  // Only Arrived ends the wait. A missing mesh, way or joystick is tried again before each frame,
  // as it may turn up while there is time left.
  const bool arrived =
      WaitFor([&] { return (steering = Steer(goal())) == Steering::Arrived; }, seconds);
  // Needed after a timeout, when the stick may still be pushed.
  ReleaseStick();
  if (!arrived) {
    throw DriveError(fmt::format("the player is at {:.1f},{:.1f} after {} s: {}",
                                 player->Position().x, player->Position().z, seconds,
                                 Trouble(steering)));
  }
  // Runs one frame with the stick released.
  Step();
}

}  // namespace paws
