#pragma once

#include <cstdint>

#include "platform/scene/component.h"

namespace paws {

/// A circle or a box on the ground plane: either a trigger volume, or a body that enters volumes
/// and pushes door leaves. It follows its object's position and yaw, but not its scale.
class Collider final : public Component {
 public:
  static void Describe(Schema<Collider>& schema);

  bool IsTrigger() const { return _isTrigger; }
  bool HasTag(std::string_view tag) const { return Object().Tag() == tag; }
  float Radius() const { return _radius; }
  /// These make it a circle, or a box in x and z. Whatever touches it leaves and enters anew.
  void SetRadius(float radius);
  void SetSize(Vec2 size);

 private:
  friend class PhysicsWorld;

  void OnEnabled() override;
  void OnDisabled() override;

  SceneObject& Audience() const { return _reportsTo ? *_reportsTo : Object(); }

  /// Whose listeners hear of it instead of its own object's, for someone who has two colliders.
  Ref<SceneObject> _reportsTo;
  bool _isTrigger = false;
  float _radius = 0;  ///< A box has none.
  Vec2 _size{1};
  /// Of a box's corners, as a mat drawn with round corners has them.
  float _corner = 0;
  Vec2 _center{0};
  uint64_t _shapeId = 0;
};

/// A component that hears of the colliders on its own object. A trigger volume meets bodies only,
/// and both sides are told. Every enter is followed by exactly one exit: in a later fixed step, or
/// at once when either side is disabled, deactivated or destroyed.
class TriggerListener {
 public:
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}

 protected:
  virtual ~TriggerListener() = default;
};

}  // namespace paws
