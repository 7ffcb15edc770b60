#pragma once

// Private to the physics folder.

#include <cstdint>
#include <map>
#include <vector>

#include <box2d/box2d.h>

#include "platform/physics/collider.h"
#include "platform/physics/hinged_leaf.h"

namespace paws {

/// Mirrors the enabled colliders of every scene on the ground plane, and reports what meets.
class PhysicsWorld final : private b2ContactListener {
 public:
  static PhysicsWorld& Instance();

  /// The id is never used again, so nothing from a pooled object's last life reaches the next.
  uint64_t Add(Collider& collider);
  void Remove(uint64_t id);

 private:
  struct Shape {
    Collider* collider = nullptr;
    b2Body* body = nullptr;
    unsigned poseVersion = 0;
    Vec2 lastPosition{0};
    Ref<HingedLeaf> leaf;
    b2RevoluteJoint* hinge = nullptr;
  };
  struct Pair {
    uint64_t first;
    uint64_t second;
  };
  /// An enter that `listener` has heard, and whose exit it is owed.
  struct Visit {
    Pair shapes;
    Ref<Component> listener;
    Ref<Collider> other;
  };

  PhysicsWorld();

  void Step();
  void Hang(Shape& shape);
  static void Follow(Shape& shape);
  static void Swing(const Shape& shape);

  void BeginContact(b2Contact* contact) override;
  void EndContact(b2Contact* contact) override;
  void ReportEnter(uint64_t listeningId, uint64_t otherId);
  template <class Predicate>
  void ReportExits(Predicate hasEnded);

  b2World _world{b2Vec2_zero};
  b2Body* _ground = nullptr;
  std::map<uint64_t, Shape> _shapes;
  uint64_t _lastId = 0;
  std::vector<Pair> _met;
  std::vector<Pair> _parted;
  std::vector<Visit> _visits;
};

}  // namespace paws
