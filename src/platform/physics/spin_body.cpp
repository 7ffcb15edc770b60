/*
 * Turns an object through a private Box2D world that holds one wheel. Torque and velocity calls
 * change only the wheel; the frame update steps the world and copies the wheel's angle to the
 * transform. Callers deal in degrees, Box2D in radians.
 */
#include "platform/physics/spin_body.h"

#include <algorithm>

#include <box2d/box2d.h>

#include "platform/content/schema.h"
#include "platform/core/time.h"

namespace paws {

void SpinBody::Describe(Schema<SpinBody>& schema) {
  schema.Field("inertia", &SpinBody::_inertia).Positive();
}

SpinBody::SpinBody() : _world(std::make_unique<b2World>(b2Vec2_zero)) {
  b2BodyDef wheel;
  wheel.type = b2_dynamicBody;
  // Falling asleep would zero the velocity of a slow wheel.
  wheel.allowSleep = false;
  _wheel = _world->CreateBody(&wheel);
}

SpinBody::~SpinBody() = default;

void SpinBody::OnCreated() {
  // The wheel has no fixture to derive an inertia from, and without one no torque would turn it.
  const b2MassData mass{.mass = 1, .center = b2Vec2_zero, .I = _inertia};
  _wheel->SetMassData(&mass);
}

void SpinBody::AddTorque(float torque) {
  _wheel->ApplyAngularImpulse(torque * Time::kFixedStep, true);
}

float SpinBody::AngularVelocity() const { return glm::degrees(_wheel->GetAngularVelocity()); }

void SpinBody::SetAngularVelocity(float degreesPerSecond) {
  _wheel->SetAngularVelocity(glm::radians(degreesPerSecond));
}

// It turns with the frames rather than the fixed steps, or a fast wheel would judder.
void SpinBody::OnUpdate() {
  if (_wheel->GetAngularVelocity() == 0) return;
  _wheel->SetTransform(b2Vec2_zero, glm::radians(GetTransform().LocalEuler().z));
  // Box2D caps the turn within one step, so a long frame is split: 0.05 s becomes steps of 0.02,
  // 0.02 and 0.01.
  for (float left = Time::Delta(); left > 0; left -= Time::kFixedStep) {
    _world->Step(std::min(left, Time::kFixedStep), 1, 1);
  }
  GetTransform().SetLocalEuler({0, 0, glm::degrees(_wheel->GetAngle())});
}

}  // namespace paws
