/*
 * Opens the secretary's window when the player stays on the ring before a desk. Entering starts
 * the fill, leaving empties it, and a full ring calls its desk, which hands its zone to the window
 * and shows it. SecretaryBehaviour::Initialise must run first, as it links the desk to its zone
 * and the ring to its desk.
 */
#include "clinic/progression/secretary/secretary_behaviour.h"

#include "clinic/progression/pages/ui_controller.h"
#include "clinic/progression/secretary/ui_secretary_window.h"
#include "clinic/world/level/physics_helper.h"
#include "platform/content/schema.h"

namespace paws::clinic {

void SecretaryInteractionZone::Describe(Schema<SecretaryInteractionZone>& schema) {
  schema.Field("lockObject", &SecretaryInteractionZone::_lockObject);
  schema.Field("fillTransform", &SecretaryInteractionZone::_fillTransform).Required();
}

void SecretaryInteractionZone::Initialise(SecretaryBehaviour& secretaryBehaviour) {
  _secretaryBehaviour = &secretaryBehaviour;
  Empty();
  SetBlockState(false);
}

void SecretaryInteractionZone::SetBlockState(bool blockState) {
  _isBlocked = blockState;
  if (_lockObject) _lockObject->SetActive(blockState);
}

void SecretaryInteractionZone::OnTriggerEnter(Collider& other) {
  if (!Heeds(other)) return;
  // Each entry starts from an empty ring, so the full 0.8 seconds are needed again after stepping
  // off.
  Empty();
  _fill = Tween::Scale(_fillTransform, 1.0F, kActivateDuration)
              .Ease(Easing::CubicOut)
              .Then(this, &SecretaryInteractionZone::OnFilled);
}

void SecretaryInteractionZone::OnTriggerExit(Collider& other) {
  if (Heeds(other)) Empty();
}

bool SecretaryInteractionZone::Heeds(const Collider& other) const {
  // The first test turns away triggers that arrive before Initialise has set the desk.
  return _secretaryBehaviour && !_isBlocked && other.HasTag(PhysicsHelper::kTagPlayer);
}

void SecretaryInteractionZone::OnFilled() {
  _secretaryBehaviour->OnSecretaryZoneActivated();
  // Filling starts only on entry, so the player must step off and on again to reopen the window.
  Empty();
}

void SecretaryInteractionZone::Empty() {
  // Killed before the scale is reset, or the running tween would go on growing the ring.
  _fill.Kill();
  if (_fillTransform) _fillTransform->SetLocalScale(0.0F);
}

void SecretaryBehaviour::Describe(Schema<SecretaryBehaviour>& schema) {
  schema.Field("secretaryInteractionZone", &SecretaryBehaviour::_secretaryInteractionZone)
      .Required();
}

void SecretaryBehaviour::Initialise(Zone& zone) {
  _zone = &zone;
  _secretaryInteractionZone->Initialise(*this);
}

void SecretaryBehaviour::OnSecretaryZoneActivated() {
  // The window is found by class and not by desk, so it needs this desk's zone before it shows.
  UIController::GetPage<UISecretaryWindow>().ApplyNurseSettings(*_zone);
  UIController::ShowPage<UISecretaryWindow>();
}

}  // namespace paws::clinic
