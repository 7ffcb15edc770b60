#pragma once

#include <vector>

#include "clinic/world/animals/animal.h"

namespace paws::clinic {

class SicknessBehaviour;
enum class ItemType;

enum class SicknessType { Dirt, Infection, Temperature, Stomach };
PAWS_ENUM_NAMES(SicknessType, Dirt, Infection, Temperature, Stomach)

/// What can ail a patient: the item that cures it, and how it looks on each kind of animal.
class Sickness {
 public:
  struct AnimalBehaviourCase {
    static void Describe(Schema<AnimalBehaviourCase>& schema);

    std::vector<AnimalType> animalTypes;
    ObjectPool sicknessBehaviours;
  };

  static void Describe(Schema<Sickness>& schema);

  /// Registers the cure particle. Looks that are not in use will live under `home`.
  void Initialise(SceneObject& home);
  /// One of the looks for that kind, at random; null, with an error logged, when it has none.
  SicknessBehaviour* GetSicknessBehaviour(AnimalType animalType);

  SicknessType Type() const { return _sicknessType; }
  ItemType RequiredItem() const { return _requiredItem; }
  int ParticleHash() const { return _particleHash; }

 private:
  SicknessType _sicknessType = SicknessType::Dirt;
  ItemType _requiredItem{};
  std::vector<AnimalBehaviourCase> _sicknessBehavioursOverride;
  Template _sicknessParticleObject;
  int _particleHash = 0;
};

class SicknessDatabase final : public Asset {
 public:
  static void Describe(Schema<SicknessDatabase>& schema);

  void Initialise(SceneObject& home);
  std::vector<Sickness>& Sicknesses() { return _sicknesses; }

 private:
  std::vector<Sickness> _sicknesses;
};

}  // namespace paws::clinic
