/*
 * Ties each sickness to its cure particle and to pooled looks chosen by animal type. Initialise
 * has to run first: it gives the pools their home and stores the hash under which the cure
 * particle is registered. GetSicknessBehaviour then draws a look from the first case that lists
 * the animal.
 */
#include "clinic/world/sicknesses/sickness.h"

#include <algorithm>

#include "clinic/world/effects/particles_controller.h"
#include "clinic/world/items/item.h"
#include "clinic/world/sicknesses/sickness_behaviour.h"
#include "platform/content/schema.h"
#include "platform/core/log.h"

namespace paws::clinic {

void Sickness::AnimalBehaviourCase::Describe(Schema<AnimalBehaviourCase>& schema) {
  schema.Field("animalTypes", &AnimalBehaviourCase::animalTypes).Required();
  schema.Field("sicknessBehaviours", &AnimalBehaviourCase::sicknessBehaviours).Required();
}

void Sickness::Describe(Schema<Sickness>& schema) {
  schema.Field("sicknessType", &Sickness::_sicknessType).Required();
  schema.Field("requiredItem", &Sickness::_requiredItem).Required();
  schema.Field("sicknessBehavioursOverride", &Sickness::_sicknessBehavioursOverride);
  schema.Field("sicknessParticleObject", &Sickness::_sicknessParticleObject).Required();
}

void Sickness::Initialise(SceneObject& home) {
  for (AnimalBehaviourCase& looks : _sicknessBehavioursOverride) {
    looks.sicknessBehaviours.SetHome(home);
  }
  // The name joins sickness and item, so two sicknesses of one type register under different names
  // if their required items differ.
  _particleHash = ParticlesController::RegisterParticle(
      fmt::format("{}{}", EnumName(_sicknessType), EnumName(_requiredItem)),
      _sicknessParticleObject);
}

SicknessBehaviour* Sickness::GetSicknessBehaviour(AnimalType animalType) {
  for (AnimalBehaviourCase& looks : _sicknessBehavioursOverride) {
    // The first match wins: a type listed in two cases never gets a look from the second.
    if (std::ranges::count(looks.animalTypes, animalType) == 0) continue;
    return &looks.sicknessBehaviours.Get().Require<SicknessBehaviour>();
  }
  Log::Error("Sickness with type {} for {} is missing!", EnumName(_sicknessType),
             EnumName(animalType));
  return nullptr;
}

void SicknessDatabase::Describe(Schema<SicknessDatabase>& schema) {
  schema.Field("sicknesses", &SicknessDatabase::_sicknesses).Required();
}

void SicknessDatabase::Initialise(SceneObject& home) {
  // Taken by reference, since Initialise stores the hash in the element itself.
  for (Sickness& sickness : _sicknesses) sickness.Initialise(home);
}

}  // namespace paws::clinic
