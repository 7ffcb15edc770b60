#include "platform/physics/physics_world.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <utility>

#include "platform/core/time.h"
#include "platform/scene/main_loop.h"

namespace paws {
namespace {

enum Category : uint16_t { kBody = 1, kTrigger = 2, kLeaf = 4 };

constexpr int kVelocityIterations = 4;
constexpr int kPositionIterations = 2;
/// Bodies go where their transforms go, so they must outweigh any leaf by far.
constexpr float kBodyDensity = 1000;
constexpr float kLeafDensity = 1;
/// A longer move within one step is a jump to another place, which pushes nothing.
constexpr float kLongestStride = 1.5F;

b2Vec2 ToBox(Vec2 point) { return {point.x, point.y}; }

Vec2 GroundPosition(const Transform& transform) {
  const Vec3 position = transform.Position();
  return {position.x, position.z};
}

/// In radians from +X towards +Z, which is against the sense of a yaw.
float GroundAngle(const Transform& transform) {
  const Vec3 right = transform.Rotation() * kRight;
  return std::atan2(right.z, right.x);
}

/// A polygon has eight corners at most, so each rounded corner of a box is cut by one edge. It lies
/// this far from the corner's centre, in radii, where it strays as far outside the arc at its ends
/// as inside it at its middle: 5.5% of the radius.
constexpr float kCornerCut = 0.945F;

b2PolygonShape Box(Vec2 size, Vec2 center, float corner) {
  b2PolygonShape box;
  const Vec2 half = size / 2.0F;
  const float radius = std::min({corner, half.x, half.y});
  if (radius <= 0) {
    box.SetAsBox(half.x, half.y, ToBox(center), 0);
    return box;
  }
  // Where the cut meets the straight sides, from the middle of the box.
  const Vec2 straight = half - radius + (std::numbers::sqrt2_v<float> * kCornerCut - 1) * radius;
  std::array<b2Vec2, 8> points;
  for (int quarter = 0; quarter < 4; ++quarter) {
    // Counter-clockwise from +x, +z: each quarter flips one axis.
    const Vec2 sign(quarter == 0 || quarter == 3 ? 1 : -1, quarter < 2 ? 1 : -1);
    const Vec2 onSide = sign * Vec2(half.x, straight.y);
    const Vec2 onEnd = sign * Vec2(straight.x, half.y);
    const bool sideFirst = quarter % 2 == 0;
    points[2 * quarter] = ToBox(center + (sideFirst ? onSide : onEnd));
    points[(2 * quarter) + 1] = ToBox(center + (sideFirst ? onEnd : onSide));
  }
  box.Set(points.data(), static_cast<int32>(points.size()));
  return box;
}

uint64_t ShapeId(b2Fixture* fixture) { return fixture->GetBody()->GetUserData().pointer; }

bool IsOverlap(b2Contact* contact) {
  return contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor();
}

}  // namespace

PhysicsWorld& PhysicsWorld::Instance() {
  static PhysicsWorld world;
  return world;
}

PhysicsWorld::PhysicsWorld() {
  const b2BodyDef ground;
  _ground = _world.CreateBody(&ground);
  _world.SetContinuousPhysics(false);
  _world.SetContactListener(this);
  MainLoop::At(Stage::Physics).Add(this, &PhysicsWorld::Step);
}

uint64_t PhysicsWorld::Add(Collider& collider) {
  Shape& shape = _shapes[++_lastId];
  shape.collider = &collider;
  shape.leaf = collider.Get<HingedLeaf>();
  shape.lastPosition = GroundPosition(collider.GetTransform());

  b2BodyDef body;
  // Overlaps are found only with a dynamic body, and kept up to date while either side is awake.
  body.type = collider._isTrigger ? b2_kinematicBody : b2_dynamicBody;
  body.position = ToBox(shape.lastPosition);
  body.angle = GroundAngle(collider.GetTransform());
  body.fixedRotation = !shape.leaf;
  body.userData.pointer = _lastId;
  shape.body = _world.CreateBody(&body);

  b2CircleShape circle;
  circle.m_radius = collider._radius;
  circle.m_p = ToBox(collider._center);
  const b2PolygonShape box = Box(collider._size, collider._center, collider._corner);

  b2FixtureDef fixture;
  fixture.shape = collider._radius > 0 ? static_cast<b2Shape*>(&circle) : &box;
  fixture.isSensor = collider._isTrigger;
  fixture.friction = 0;
  fixture.density = shape.leaf ? kLeafDensity : kBodyDensity;
  fixture.filter.categoryBits = collider._isTrigger ? kTrigger : shape.leaf ? kLeaf : kBody;
  fixture.filter.maskBits = fixture.filter.categoryBits == kBody ? kTrigger | kLeaf : kBody;
  shape.body->CreateFixture(&fixture);

  if (shape.leaf) Hang(shape);
  return _lastId;
}

void PhysicsWorld::Hang(Shape& shape) {
  b2RevoluteJointDef hinge;
  hinge.Initialize(_ground, shape.body, shape.body->GetPosition());
  hinge.enableLimit = true;
  hinge.upperAngle = glm::radians(shape.leaf->_maxAngle);
  hinge.lowerAngle = -hinge.upperAngle;
  shape.hinge = static_cast<b2RevoluteJoint*>(_world.CreateJoint(&hinge));
  shape.body->SetAngularDamping(shape.leaf->_damping);
}

void PhysicsWorld::Remove(uint64_t id) {
  const auto removed = _shapes.extract(id);
  if (removed.empty()) return;
  _world.DestroyBody(removed.mapped().body);
  ReportExits([id](Pair shapes) { return shapes.first == id || shapes.second == id; });
}

void PhysicsWorld::Step() {
  for (auto& [id, shape] : _shapes) {
    if (shape.leaf) {
      Swing(shape);
    } else {
      Follow(shape);
    }
  }
  _world.Step(Time::kFixedStep, kVelocityIterations, kPositionIterations);

  // Exits first: a step from one volume into the next must end with the second in force.
  for (const Pair pair : std::exchange(_parted, {})) {
    ReportExits([pair](Pair shapes) {
      return std::minmax(shapes.first, shapes.second) == std::minmax(pair.first, pair.second);
    });
  }
  for (const Pair pair : std::exchange(_met, {})) {
    ReportEnter(pair.first, pair.second);
    ReportEnter(pair.second, pair.first);
  }
}

void PhysicsWorld::Follow(Shape& shape) {
  const Transform& transform = shape.collider->GetTransform();
  const bool hasMoved =
      std::exchange(shape.poseVersion, transform.Version()) != transform.Version();
  if (!hasMoved && !shape.body->IsAwake()) return;

  const Vec2 position = GroundPosition(transform);
  const Vec2 stride = position - std::exchange(shape.lastPosition, position);
  const bool pushes = !shape.collider->_isTrigger && glm::length(stride) < kLongestStride;
  shape.body->SetTransform(ToBox(position), GroundAngle(transform));
  shape.body->SetLinearVelocity(pushes ? ToBox(stride / Time::kFixedStep) : b2Vec2_zero);
  if (hasMoved) shape.body->SetAwake(true);
}

void PhysicsWorld::Swing(const Shape& shape) {
  b2Body& body = *shape.body;
  body.SetType(shape.leaf->_isKinematic ? b2_staticBody : b2_dynamicBody);
  if (shape.leaf->_isKinematic || !body.IsAwake()) return;
  body.ApplyTorque(-shape.hinge->GetJointAngle() * shape.leaf->_spring * body.GetInertia(), false);
  shape.collider->GetTransform().SetRotation(FromEuler({0, -glm::degrees(body.GetAngle()), 0}));
}

void PhysicsWorld::BeginContact(b2Contact* contact) {
  if (!IsOverlap(contact)) return;
  _met.push_back({ShapeId(contact->GetFixtureA()), ShapeId(contact->GetFixtureB())});
}

void PhysicsWorld::EndContact(b2Contact* contact) {
  if (!IsOverlap(contact)) return;
  _parted.push_back({ShapeId(contact->GetFixtureA()), ShapeId(contact->GetFixtureB())});
}

void PhysicsWorld::ReportEnter(uint64_t listeningId, uint64_t otherId) {
  // Any listener may take either side away, so both are looked up afresh for each.
  for (size_t index = 0; _shapes.contains(listeningId) && _shapes.contains(otherId); ++index) {
    const SceneObject& object = _shapes.at(listeningId).collider->Audience();
    Collider& other = *_shapes.at(otherId).collider;
    if (index >= object.Components().size() || &other.Audience() == &object) return;
    Component* component = object.Components()[index].get();
    auto* listener = dynamic_cast<TriggerListener*>(component);
    if (listener == nullptr) continue;
    _visits.push_back({{listeningId, otherId}, component, &other});
    Guarded(&object, [&] { listener->OnTriggerEnter(other); });
  }
}

template <class Predicate>
void PhysicsWorld::ReportExits(Predicate hasEnded) {
  while (true) {
    const auto found = std::ranges::find_if(_visits, hasEnded, &Visit::shapes);
    if (found == _visits.end()) return;
    const Visit visit = *found;
    _visits.erase(found);
    if (!visit.listener || !visit.other || MainLoop::IsQuitting()) continue;
    Guarded(&visit.listener->Object(), [&visit] {
      dynamic_cast<TriggerListener&>(*visit.listener).OnTriggerExit(*visit.other);
    });
  }
}

}  // namespace paws
