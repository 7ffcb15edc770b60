#pragma once

#include <string>
#include <vector>

#include "framework/helpers/numeric_extensions.h"
#include "platform/content/resources.h"
#include "platform/core/enum_names.h"
#include "platform/render/sprite.h"

namespace paws::merge {

class ElementConfig;

enum class ElementType { Regular, Generator };
PAWS_ENUM_NAMES(ElementType, Regular, Generator)

enum class CurrencyType { Soft, Hard, Splitter, Energy };
PAWS_ENUM_NAMES(CurrencyType, Soft, Hard, Splitter, Energy)

enum class ConsumableTargetType { SoftCurrency, HardCurrency, Time, Energy, Experience, Splitter };
PAWS_ENUM_NAMES(ConsumableTargetType, SoftCurrency, HardCurrency, Time, Energy, Experience,
                Splitter)

/// A price or a payout. In content: `[5, "Hard"]`, or a bare number of coins.
struct CurrencySettings {
  CurrencyType currency = CurrencyType::Soft;
  int amount = 0;
};
void Read(const Content& content, CurrencySettings& settings);

/// What using a consumable does.
struct ConsumableSettings {
  static void Describe(Schema<ConsumableSettings>& schema);

  ConsumableTargetType target = ConsumableTargetType::SoftCurrency;
  ConsumableOperationType operation = ConsumableOperationType::Add;
  /// For `Time`, the seconds skipped.
  int value = 0;
};

/// One thing that a generator may drop. In content: `[element, weight]`.
struct GeneratableElement {
  const ElementConfig* element = nullptr;
  /// Its weight among the generator's entries.
  int possibility = 0;
};
void Read(const Content& content, GeneratableElement& item);

/// What every element has. An action whose cost is 0 is not offered.
struct ElementCommonSettings {
  static void Describe(Schema<ElementCommonSettings>& schema);
  bool IsConsumable() const { return consumableSettings.has_value(); }

  std::string name;
  /// For a consumable, "{0}" stands for its value.
  std::string description;
  Sprite icon;
  CurrencySettings sellCostSettings;
  CurrencySettings splitCostSettings;
  CurrencySettings unlockCostSettings;
  std::optional<ConsumableSettings> consumableSettings;
};

/// How a generator produces. Times are whole seconds, and every drop costs one energy.
struct ElementGeneratorSettings {
  static void Describe(Schema<ElementGeneratorSettings>& schema);

  /// Never wears out. Any other gives `maxDrop` x `stack` items and leaves the board.
  bool isUnlimited = false;
  int stack = 1;
  /// The charges that an empty generator gathers before it drops again.
  int minDrop = 1;
  /// The most items it holds ready.
  int maxDrop = 1;
  /// To charge one item.
  int chargeTime = 1;
  /// Starts full instead of empty.
  bool charged = false;
  CurrencySettings skipChargeCostSettings;

  /// Must be opened, which takes `openTime`, before its first use.
  bool needOpen = false;
  int openTime = 0;
  CurrencySettings skipOpenCostSettings;

  /// Its drops arrive locked.
  bool generateBlocked = false;
  std::vector<GeneratableElement> generateItems;
};

}  // namespace paws::merge
