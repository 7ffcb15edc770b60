#pragma once

#include <vector>

#include "platform/content/resources.h"
#include "platform/core/enum_names.h"
#include "platform/scene/object_pool.h"

namespace paws::clinic {

enum class AnimalType { Dog, Cat_02, Cat_03, Cat_04, Cat_05 };
PAWS_ENUM_NAMES(AnimalType, Dog, Cat_02, Cat_03, Cat_04, Cat_05)

/// One kind of patient.
struct Animal {
  static void Describe(Schema<Animal>& schema);

  AnimalType animalType = AnimalType::Dog;
  ObjectPool pool;
  float carryingHeight = 0;  ///< What it takes up in a carrier's stack.
  int rewardAmount = 0;      ///< What its cure pays.
};

/// The kinds of patient, and the people who come with them.
class AnimalsDatabase final : public Asset {
 public:
  static void Describe(Schema<AnimalsDatabase>& schema);

  /// Animals that are not in use will live under `home`.
  void Initialise(SceneObject& home);

  std::vector<Animal>& Animals() { return _animals; }
  const std::vector<Template>& VisitorTemplates() const { return _visitorTemplates; }
  const std::vector<Template>& CustomerTemplates() const { return _customerTemplates; }

 private:
  std::vector<Animal> _animals;
  std::vector<Template> _visitorTemplates;
  std::vector<Template> _customerTemplates;
};

}  // namespace paws::clinic
