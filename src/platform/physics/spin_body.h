#pragma once

#include <memory>

#include "platform/scene/component.h"

class b2Body;
class b2World;

namespace paws {

/// A wheel on a frictionless axle, which turns its object about the local Z axis.
class SpinBody final : public Component {
 public:
  static void Describe(Schema<SpinBody>& schema);

  SpinBody();
  ~SpinBody() override;

  /// Pushes for the length of one fixed step: the wheel gains torque × 0.02 / inertia radians a
  /// second, so at an inertia of 1 a torque of 1000 gives 1146 degrees a second.
  void AddTorque(float torque);
  /// Degrees a second.
  float AngularVelocity() const;
  void SetAngularVelocity(float degreesPerSecond);

 private:
  void OnCreated() override;
  void OnUpdate() override;

  float _inertia = 1;
  std::unique_ptr<b2World> _world;
  b2Body* _wheel = nullptr;
};

}  // namespace paws
