#pragma once

// What the five save files hold. Times are Unix seconds. The keys and their order are the format.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "framework/helpers/saves_helper.h"
#include "merge/model/field/grid_point.h"

namespace paws::merge {

struct SavedConfigParameters {
  void Fields(RecordFields& field);

  std::string elementId;
  std::string evolutionId;
};

struct SavedInfoParameters {
  void Fields(RecordFields& field);

  GridPoint logicPosition;
  bool isBlocked = false;
};

struct SavedGeneratorParameters {
  void Fields(RecordFields& field);

  int availableToDrop = 0;
  int64_t startChargingTime = 0;
  int droppedElements = 0;
  int chargedCount = 0;
};

struct SavedGeneratorOpenParameters {
  void Fields(RecordFields& field);

  int64_t startOpeningTime = 0;
};

/// One element. The first two parts are absent only from a damaged file.
struct FieldElementData {
  void Fields(RecordFields& field);

  std::optional<SavedConfigParameters> configParameters;
  std::optional<SavedInfoParameters> infoParameters;
  std::optional<SavedGeneratorParameters> generatorParameters;
  std::optional<SavedGeneratorOpenParameters> generatorOpenParameters;
};

/// An entry is empty only in a damaged file.
using SavedElements = std::vector<std::optional<FieldElementData>>;

struct UserData : ISavable {
  static constexpr SavableAttribute kSavable{"user", "dat"};
  void Fields(RecordFields& field);

  std::string name;
  int energy = 0;
  int softCurrency = 0;
  int hardCurrency = 0;
  int splitters = 0;
  int level = 0;
  int experience = 0;
  int64_t energyRestoringStartTime = 0;
};

struct FieldData : ISavable {
  static constexpr SavableAttribute kSavable{"field", "dat"};
  void Fields(RecordFields& field);

  int fieldWidth = 0;
  int fieldHeight = 0;
  SavedElements savedElementsData;
};

struct InventoryData : ISavable {
  static constexpr SavableAttribute kSavable{"inventory", "dat"};
  void Fields(RecordFields& field);

  int inventorySize = 0;
  SavedElements inventoryElements;
};

struct ElementsStockData : ISavable {
  static constexpr SavableAttribute kSavable{"stock", "dat"};
  void Fields(RecordFields& field);

  /// Element ids, oldest first; absent when the stock is empty.
  std::optional<std::vector<std::string>> elements;
};

struct EvolutionProgressData {
  void Fields(RecordFields& field);

  std::string evolutionId;
  /// How many leading steps of the chain the player knows.
  int progress = 0;
};

struct EvolutionsProgressData : ISavable {
  static constexpr SavableAttribute kSavable{"evoprogress", "dat"};
  void Fields(RecordFields& field);

  std::vector<EvolutionProgressData> evolutionsProgress;
};

/// Why entries of a record were left out when it was loaded, one line for each.
using SkippedEntries = std::vector<std::string>;

}  // namespace paws::merge
