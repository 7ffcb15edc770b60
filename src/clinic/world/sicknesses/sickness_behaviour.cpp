/*
 * Puts the look of a sickness on an animal and takes it off again. Activate attaches the object to
 * the animal, swaps the animal's material and starts the particles; DisableSickness gives the
 * material back and lets go of the wearer. It relies on the wearer that Activate stored, so the
 * two must be called in pairs. The ice variant wraps both steps to hold the animal still in
 * between.
 */
#include "clinic/world/sicknesses/sickness_behaviour.h"

#include "clinic/world/animals/animal_behaviour.h"
#include "clinic/world/effects/particles_controller.h"
#include "clinic/world/sicknesses/sickness.h"
#include "platform/animation/animator.h"
#include "platform/content/schema.h"
#include "platform/particles/particle_system.h"
#include "platform/render/world/material.h"

namespace paws::clinic {

void SicknessBehaviour::Describe(Schema<SicknessBehaviour>& schema) {
  schema.Field("extraCarryingHeight", &SicknessBehaviour::_extraCarryingHeight).AtLeast(0);
  schema.Field("sicknessParticleSystem", &SicknessBehaviour::_sicknessParticleSystem).Required();
  schema.Field("sicknessMaterial", &SicknessBehaviour::_sicknessMaterial).Required();
}

void SicknessBehaviour::Activate(AnimalBehaviour& animal) {
  _animalBehaviour = &animal;
  Object().SetParent(&animal.Object(), false);
  // Reset after the change of parent, so that a pose left from an earlier use does not carry over
  // to this animal.
  GetTransform().SetLocalPosition(Vec3(0));
  GetTransform().SetLocalRotation(kNoRotation);
  GetTransform().SetLocalScale(1);
  animal.SetMaterial(_sicknessMaterial);
  _sicknessParticleSystem->Play();
  if (_accessory) _accessory->SetActive(true);
}

void SicknessBehaviour::DisableSickness() {
  // The hash comes from the wearer, and the burst's position is read while the look still sits on
  // the animal, so both precede the detaching below.
  const int cure = Wearer().ActiveSickness()->ParticleHash();
  if (ParticleCase* burst = ParticlesController::PlayParticle(cure)) {
    burst->SetPosition(GetTransform().Position());
  }
  Wearer().ResetMaterial();
  _animalBehaviour = nullptr;
  Object().SetActive(false);
  Object().SetParent(nullptr);
}

void DirtSicknessBehaviour::Describe(Schema<DirtSicknessBehaviour>& schema) {
  schema.Extends<SicknessBehaviour>();
}

void InfectionSicknessBehaviour::Describe(Schema<InfectionSicknessBehaviour>& schema) {
  schema.Extends<SicknessBehaviour>();
}

void DirtWithHatSicknessBehaviour::Describe(Schema<DirtWithHatSicknessBehaviour>& schema) {
  schema.Extends<SicknessBehaviour>();
  // The accessory is declared in the base class but described only by the types that need one; for
  // the others Activate skips it.
  schema.Field("hatObject", &DirtWithHatSicknessBehaviour::_accessory).Required();
}

void InfectionWithHatSicknessBehaviour::Describe(
    Schema<InfectionWithHatSicknessBehaviour>& schema) {
  schema.Extends<SicknessBehaviour>();
  schema.Field("hatObject", &InfectionWithHatSicknessBehaviour::_accessory).Required();
}

void IceSicknessBehaviour::Describe(Schema<IceSicknessBehaviour>& schema) {
  schema.Extends<SicknessBehaviour>();
  schema.Field("iceObject", &IceSicknessBehaviour::_accessory).Required();
}

void IceSicknessBehaviour::Activate(AnimalBehaviour& animal) {
  SicknessBehaviour::Activate(animal);
  animal.BlockMovement();
  animal.GetAnimator().SetEnabled(false);
}

void IceSicknessBehaviour::DisableSickness() {
  // Has to come before the base call, which clears the wearer that these lines use.
  Wearer().AllowMovement();
  Wearer().GetAnimator().SetEnabled(true);
  SicknessBehaviour::DisableSickness();
}

}  // namespace paws::clinic
