#pragma once

#include "platform/scene/component.h"

namespace paws {

/// Hangs the box `Collider` of its object on an upright hinge at the object's origin. Bodies push
/// it either way, and a spring brings it back to where it hung when the collider was enabled.
class HingedLeaf final : public Component {
 public:
  static void Describe(Schema<HingedLeaf>& schema);

  /// A kinematic leaf stays as it is, whatever pushes it.
  void SetKinematic(bool kinematic) { _isKinematic = kinematic; }

 private:
  friend class PhysicsWorld;

  bool _isKinematic = false;
  float _maxAngle = 100;  ///< degrees to either side
  float _spring = 24;     ///< angular acceleration per unit of angle
  float _damping = 6;     ///< per second
};

}  // namespace paws
