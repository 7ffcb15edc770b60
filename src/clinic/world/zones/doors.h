#pragma once

#include <vector>

#include "platform/animation/tween.h"
#include "platform/physics/collider.h"

namespace paws {
class HingedLeaf;
}  // namespace paws

namespace paws::clinic {

/// Swings open while the player, a visitor or a customer is inside its trigger. What happens while
/// its leaves move does not turn them round.
class DoorBehaviour final : public Component, public TriggerListener {
 public:
  static void Describe(Schema<DoorBehaviour>& schema);

  bool IsOpened() const { return _isOpened; }

 private:
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
  void Swing(bool open);

  Ref<Transform> _leftDoorTransform;
  Ref<Transform> _rightDoorTransform;
  float _leftDoorAngle = 98;
  float _rightDoorAngle = -98;
  float _openTime = 0;
  Easing _openEasing = Easing::Linear;
  float _closeTime = 0;
  Easing _closeEasing = Easing::Linear;

  std::vector<Ref<Collider>> _occupants;
  bool _isOpened = false;
  bool _isMoving = false;
};

/// Two hinged leaves, which bodies can push aside once the door's room is open.
class PhysicsDoorBehaviour final : public Component {
 public:
  static void Describe(Schema<PhysicsDoorBehaviour>& schema);

  void SetState(bool active);
  bool IsActive() const { return _isActive; }

 private:
  void OnCreated() override { SetState(false); }

  Ref<Collider> _leftDoorCollider;
  Ref<Collider> _rightDoorCollider;
  Ref<HingedLeaf> _leftDoorRigidbody;
  Ref<HingedLeaf> _rightDoorRigidbody;
  bool _isActive = false;
};

}  // namespace paws::clinic
