#pragma once

#include "platform/scene/component.h"

namespace paws {
class Material;
class ParticleSystem;
}  // namespace paws

namespace paws::clinic {

class AnimalBehaviour;

/// The look of a sickness: a material for the animal, and particles around it. Pooled.
class SicknessBehaviour : public Component {
 public:
  static void Describe(Schema<SicknessBehaviour>& schema);

  float ExtraCarryingHeight() const { return _extraCarryingHeight; }

  /// Moves onto the animal, with whatever it wears.
  virtual void Activate(AnimalBehaviour& animal);
  /// Plays the cure particle and goes back to the pool.
  virtual void DisableSickness();

 protected:
  AnimalBehaviour& Wearer() const { return *_animalBehaviour; }

  /// A hat or a block of ice, shown while the look is on.
  Ref<SceneObject> _accessory;

 private:
  float _extraCarryingHeight = 0;
  Ref<ParticleSystem> _sicknessParticleSystem;
  Material* _sicknessMaterial = nullptr;
  Ref<AnimalBehaviour> _animalBehaviour;
};

class DirtSicknessBehaviour final : public SicknessBehaviour {
 public:
  static void Describe(Schema<DirtSicknessBehaviour>& schema);
};

class InfectionSicknessBehaviour final : public SicknessBehaviour {
 public:
  static void Describe(Schema<InfectionSicknessBehaviour>& schema);
};

class DirtWithHatSicknessBehaviour final : public SicknessBehaviour {
 public:
  static void Describe(Schema<DirtWithHatSicknessBehaviour>& schema);
};

class InfectionWithHatSicknessBehaviour final : public SicknessBehaviour {
 public:
  static void Describe(Schema<InfectionWithHatSicknessBehaviour>& schema);
};

/// Freezes the animal in its pose; once thawed, it may walk.
class IceSicknessBehaviour final : public SicknessBehaviour {
 public:
  static void Describe(Schema<IceSicknessBehaviour>& schema);

  void Activate(AnimalBehaviour& animal) override;
  void DisableSickness() override;
};

}  // namespace paws::clinic
