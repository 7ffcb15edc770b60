/*
 * Works double doors in two ways. DoorBehaviour keeps a list of the admitted bodies in its trigger
 * and turns both leaves by tween when the first comes or the last goes. PhysicsDoorBehaviour
 * leaves the turning to the physics engine and only switches that on or off.
 */
#include "clinic/world/zones/doors.h"

#include "clinic/world/customers/customer_behaviour.h"
#include "clinic/world/level/physics_helper.h"
#include "clinic/world/visitors/visitor_behaviour.h"
#include "platform/content/schema.h"
#include "platform/physics/hinged_leaf.h"

namespace paws::clinic {
namespace {

// The first matching tag decides. Visitors and customers must also carry their behaviour on the
// body, while the player needs the tag alone; a body with none of the three tags is refused.
bool OpensDoors(const Collider& body) {
  if (body.HasTag(PhysicsHelper::kTagVisitor)) return body.Get<VisitorBehaviour>() != nullptr;
  if (body.HasTag(PhysicsHelper::kTagCustomer)) return body.Get<CustomerBehaviour>() != nullptr;
  return body.HasTag(PhysicsHelper::kTagPlayer);
}

}  // namespace

void DoorBehaviour::Describe(Schema<DoorBehaviour>& schema) {
  schema.Field("leftDoorTransform", &DoorBehaviour::_leftDoorTransform).Required();
  schema.Field("rightDoorTransform", &DoorBehaviour::_rightDoorTransform).Required();
  schema.Field("leftDoorAngle", &DoorBehaviour::_leftDoorAngle);
  schema.Field("rightDoorAngle", &DoorBehaviour::_rightDoorAngle);
  schema.Field("openTime", &DoorBehaviour::_openTime).AtLeast(0);
  schema.Field("openEasing", &DoorBehaviour::_openEasing);
  schema.Field("closeTime", &DoorBehaviour::_closeTime).AtLeast(0);
  schema.Field("closeEasing", &DoorBehaviour::_closeEasing);
}

void DoorBehaviour::OnTriggerEnter(Collider& other) {
  if (!OpensDoors(other)) return;
  _occupants.emplace_back(&other);
  Swing(true);
}

void DoorBehaviour::OnTriggerExit(Collider& other) {
  const auto isLeaving = [&](const Collider* occupant) { return occupant == &other; };
  // Bodies that were never admitted erase nothing, so their exit is ignored. If two are inside and
  // one leaves, the list is not empty and the doors stay open.
  if (std::erase_if(_occupants, isLeaving) > 0 && _occupants.empty()) Swing(false);
}

void DoorBehaviour::Swing(bool open) {
  if (_isMoving || _isOpened == open) return;
  _isMoving = true;
  const auto turn = [&](Ref<Transform> leaf, float angle) {
    // Angles are absolute, with closed at zero for both leaves. A left angle of 90 turns that leaf
    // to 90 and back to 0; each leaf has its own angle, so the two can turn opposite ways.
    return Tween::Rotate(leaf, {0, open ? angle : 0, 0}, open ? _openTime : _closeTime)
        .Ease(open ? _openEasing : _closeEasing);
  };
  turn(_leftDoorTransform, _leftDoorAngle);
  // Both leaves take the same time, so the end of the right one stands for both.
  turn(_rightDoorTransform, _rightDoorAngle).Then(this, [this, open] {
    _isOpened = open;
    _isMoving = false;
  });
}

void PhysicsDoorBehaviour::Describe(Schema<PhysicsDoorBehaviour>& schema) {
  schema.Field("leftDoorCollider", &PhysicsDoorBehaviour::_leftDoorCollider).Required();
  schema.Field("rightDoorCollider", &PhysicsDoorBehaviour::_rightDoorCollider).Required();
  schema.Field("leftDoorRigidbody", &PhysicsDoorBehaviour::_leftDoorRigidbody).Required();
  schema.Field("rightDoorRigidbody", &PhysicsDoorBehaviour::_rightDoorRigidbody).Required();
}

void PhysicsDoorBehaviour::SetState(bool active) {
  _isActive = active;
  _leftDoorCollider->SetEnabled(active);
  // Kinematic is the reverse of active: an active leaf collides and is pushed by forces, an
  // inactive one does neither.
  _leftDoorRigidbody->SetKinematic(!active);
  _rightDoorCollider->SetEnabled(active);
  _rightDoorRigidbody->SetKinematic(!active);
}

}  // namespace paws::clinic
