#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "merge/model/configs/element_config.h"
#include "merge/model/configs/scheme_object.h"
#include "merge/model/field/grid_point.h"
#include "platform/content/template.h"

namespace paws::merge {

/// The most rows or columns that a board may have.
inline constexpr int kMaxFieldSide = 64;

struct GameConfig final : Asset {
  static void Describe(Schema<GameConfig>& schema);

  /// Where restoring stops, and what a new player has.
  int energyCap = 0;
  /// Seconds for one point of energy.
  int energyRestoreTime = 0;
  int initialSoftCurrency = 0;
  int initialHardCurrency = 0;
  int initialSplittersCount = 0;
  /// Real seconds between two writes of the save files.
  float saveInterval = 10;
};

/// One element of the starting board.
struct LevelElementData {
  static void Describe(Schema<LevelElementData>& schema);

  /// Without `copyPosition` this entry keeps its own cell.
  void CopyFrom(const LevelElementData& itemData, bool copyPosition);
  LevelElementData GetClone(bool copyPosition) const;

  /// Empty for the first chain that holds the element.
  std::string evolutionId;
  const ElementConfig* element = nullptr;
  bool isBlocked = false;
  GridPoint position;
};

/// The board of a new game. A saved board keeps its own size.
struct LevelConfig final : Asset {
  static void Describe(Schema<LevelConfig>& schema);

  int fieldWidth = 0;
  int fieldHeight = 0;
  const SchemeObject* evolutionsScheme = nullptr;
  std::vector<LevelElementData> fieldElementsData;
};

struct LevelUpParameters {
  static void Describe(Schema<LevelUpParameters>& schema);

  /// The experience that completes the level.
  int experience = 0;
  /// The prizes for leaving it.
  std::vector<const ElementConfig*> bonuses;
};

struct LevelUpConfig final : Asset {
  static void Describe(Schema<LevelUpConfig>& schema);

  /// From level 1.
  std::vector<LevelUpParameters> levelUp;
};

struct InventoryConfig final : Asset {
  static void Describe(Schema<InventoryConfig>& schema);

  int initialCapacity = 0;
  /// The price of each further cell, in buying order.
  std::vector<CurrencySettings> paidCells;
};

struct IconParameters {
  static void Describe(Schema<IconParameters>& schema);

  CurrencyType currencyType = CurrencyType::Soft;
  Sprite currencyIcon;
};

struct GameIconsConfig final : Asset {
  static void Describe(Schema<GameIconsConfig>& schema);

  std::vector<IconParameters> infoPanelCurrencyIcons;
};

struct HintsConfig final : Asset {
  static void Describe(Schema<HintsConfig>& schema);

  /// Idle seconds before a hint.
  float interval = 0;
};

/// The base of a motion effect's settings.
struct EffectConfig : Asset {
  static void Describe(Schema<EffectConfig>& schema);

  std::string name;
  /// Seconds.
  float duration = 0;
};

/// The view of the board's elements of one type.
struct ElementTemplate {
  static void Describe(Schema<ElementTemplate>& schema);

  ElementType type = ElementType::Regular;
  Template view;
};

/// All the design data of the puzzle.
struct ConfigsContainer final : Asset {
  static void Describe(Schema<ConfigsContainer>& schema);

  std::vector<ElementTemplate> elementTemplates;
  const GameConfig* gameConfig = nullptr;
  const GameIconsConfig* iconsConfig = nullptr;
  const InventoryConfig* inventoryConfig = nullptr;
  const LevelConfig* levelConfig = nullptr;
  const LevelUpConfig* levelUpConfig = nullptr;
  std::vector<const EffectConfig*> effectConfigs;
  const HintsConfig* hintsConfig = nullptr;
};

namespace ConfigsConstants {
inline constexpr std::string_view kConfigsPath = "Configs/ConfigsContainer";
}

}  // namespace paws::merge
