#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/bindable.h"
#include "merge/model/configs/element_config.h"
#include "merge/model/field/grid_point.h"

namespace paws::merge {

struct SavedGeneratorParameters;

struct ConfigParameters {
  const ElementConfig* elementConfig = nullptr;
  const EvolutionData* evolutionData = nullptr;
};

struct InfoParameters {
  /// Its cell; in the inventory, the last one it had.
  GridPoint logicPosition;
  bool isBlocked = false;
  /// A consumable that has paid out, and holds its cell only until its flight ends. It is not
  /// saved.
  bool isUsedUp = false;
  ElementType type = ElementType::Regular;
  std::string name;
  std::string description;
};

/// A generator's stock and charging. The countdowns are real seconds, worked out again on loading.
struct GeneratorParameters {
  bool Charging() const { return startChargingTime != 0; }
  /// Leaves the countdowns as they are. A negative count becomes 0.
  void CopyFrom(const SavedGeneratorParameters& other);

  int availableToDrop = 0;
  /// Charges gathered while it is empty, released together once they make up a minimum drop.
  int chargedCount = 0;
  /// Unix seconds at which the running period began; 0 when it is not charging.
  int64_t startChargingTime = 0;
  /// Over its life; not counted for an unlimited generator.
  int droppedElements = 0;

  /// Until the minimum drop is ready; not above 0 while items are available.
  Bindable<float> minDropChargeTime;
  float minDropFullChargeTime = 0;
  /// Left of the running period.
  float remainChargeTime = 0;
};

struct GeneratorOpenParameters {
  bool IsOpening() const { return startOpeningTime != 0; }

  /// Unix seconds; 0 until the player starts the opening.
  int64_t startOpeningTime = 0;
  Bindable<float> remainingTime;
};

/// An element on the board or in the inventory.
struct FieldElement {
  const ElementConfig& Config() const { return *configParameters.elementConfig; }
  GridPoint Point() const { return infoParameters.logicPosition; }
  bool IsOpening() const { return generatorOpenParameters && generatorOpenParameters->IsOpening(); }
  /// A generator with nothing to drop just now.
  bool IsEmptyGenerator() const {
    return generatorParameters && generatorParameters->availableToDrop < 1;
  }
  std::string ToString() const;

  ConfigParameters configParameters;
  InfoParameters infoParameters;
  /// For generators only.
  std::optional<GeneratorParameters> generatorParameters;
  /// For a generator that is not open yet. It goes once `remainingTime` has announced 0.
  std::optional<GeneratorOpenParameters> generatorOpenParameters;
};

using FieldElementPtr = std::shared_ptr<FieldElement>;

namespace FieldElementExtensions {

/// What two of it merge into; null for the last step of its chain.
const ElementConfig* GetNextInEvolution(const FieldElement& element);
/// What it splits into; null for the first step.
const ElementConfig* GetPreviousInEvolution(const FieldElement& element);
/// The description, with a consumable's value filled in.
std::string GetDescription(const ElementConfig& config);

}  // namespace FieldElementExtensions
}  // namespace paws::merge
