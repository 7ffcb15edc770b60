/*
 * Registers the shape with the physics world while enabled, and keeps the id it gets to take the
 * shape out again.
 */
#include "platform/physics/collider.h"

#include "platform/content/schema.h"
#include "platform/physics/physics_world.h"

namespace paws {

void Collider::Describe(Schema<Collider>& schema) {
  schema.Field("isTrigger", &Collider::_isTrigger);
  schema.Field("reportsTo", &Collider::_reportsTo);
  schema.Field("radius", &Collider::_radius).Positive();
  schema.Field("size", &Collider::_size).AtLeast(0.1);
  schema.Field("corner", &Collider::_corner).AtLeast(0);
  schema.Field("center", &Collider::_center);
}

void Collider::SetSize(Vec2 size) {
  _size = size;
  SetRadius(0);
}

void Collider::SetRadius(float radius) {
  _radius = radius;
  if (!IsActiveAndEnabled()) return;
  // Leaves the world and joins it again, so that the shape is added with its new measures.
  // `SetSize` relies on this and so must store the size first.
  SetEnabled(false);
  SetEnabled(true);
}

void Collider::OnEnabled() { _shapeId = PhysicsWorld::Instance().Add(*this); }

void Collider::OnDisabled() { PhysicsWorld::Instance().Remove(_shapeId); }

}  // namespace paws
