/*
 * Binds the puzzle's design assets to content and checks that they agree with one another. Each
 * struct limits its own fields; LevelConfig then compares the starting board and the generators'
 * drops with the chains of its scheme, and ConfigsContainer adds the rules that span several
 * assets. Most of these cross-checks rest on ElementsOf, which gathers the scheme's elements into
 * a set, and on AreDistinct, which looks for repeated keys.
 */
#include "merge/model/configs/game_configs.h"

#include <algorithm>
#include <set>

#include "platform/content/schema.h"

namespace paws::merge {
namespace {

/// Whether no two entries have the same key.
template <class List, class Key>
bool AreDistinct(const List& list, Key key) {
  // Keys are stored by value: decay turns the string reference that Id returns into a string. The
  // key type needs an ordering, as std::set sorts by it.
  std::set<std::decay_t<std::invoke_result_t<Key, typename List::value_type>>> seen;
  // The insertion reports false for a key already seen, and the search stops there: for a, b, a
  // the third entry fails the list. An empty list passes.
  return std::ranges::all_of(
      list, [&](const auto& entry) { return seen.insert(std::invoke(key, entry)).second; });
}

/// Each element of the scheme, once.
std::set<const ElementConfig*> ElementsOf(const LevelConfig& level) {
  // A set, because an element may stand in more than one chain. In a plain list it would appear
  // twice and HasDistinctIds would take it for two elements with one id.
  std::set<const ElementConfig*> elements;
  // Relies on a scheme being set, which LevelConfig requires, and on chains that are not null,
  // which SchemeData checks.
  for (const EvolutionData* evolution : level.evolutionsScheme->Evolution()) {
    elements.insert(evolution->chain.begin(), evolution->chain.end());
  }
  return elements;
}

bool HasDistinctIds(const LevelConfig& level) {
  // Elements are compared through Id, which makes up a GUID where content gave none, so two
  // elements without an id do not clash on the empty string. Chains are compared by their id as it
  // was read.
  return AreDistinct(ElementsOf(level), &ElementConfig::Id) &&
         AreDistinct(level.evolutionsScheme->Evolution(), &EvolutionData::id);
}

bool HasLayoutOnBoard(const LevelConfig& level) {
  return std::ranges::all_of(level.fieldElementsData, [&](const LevelElementData& entry) {
    return entry.position.IsWithin(level.fieldHeight, level.fieldWidth);
  });
}

bool HasLayoutInScheme(const LevelConfig& level) {
  const auto known = ElementsOf(level);
  // Membership goes by address. A null element fails too, since a chain may hold no null step.
  return std::ranges::all_of(level.fieldElementsData,
                             [&](const auto& entry) { return known.contains(entry.element); });
}

bool HasDropsInScheme(const LevelConfig& level) {
  const auto known = ElementsOf(level);
  return std::ranges::all_of(known, [&](const ElementConfig* config) {
    // The type is tested first because GeneratorSettings throws for a regular element. One pass is
    // enough for generators that drop generators: a dropped one must be in the set, and so has its
    // own drops examined.
    return config->Type() != ElementType::Generator ||
           std::ranges::all_of(config->GeneratorSettings().generateItems,
                               [&](const auto& item) { return known.contains(item.element); });
  });
}

bool HasPrizesInScheme(const ConfigsContainer& container) {
  // Prizes and chains belong to different assets, so this can be checked only where the container
  // holds both. It reads levelConfig and levelUpConfig without a test, and Describe requires the
  // two.
  const auto known = ElementsOf(*container.levelConfig);
  return std::ranges::all_of(container.levelUpConfig->levelUp, [&](const auto& level) {
    return std::ranges::all_of(level.bonuses, [&](auto* prize) { return known.contains(prize); });
  });
}

}  // namespace

void GameConfig::Describe(Schema<GameConfig>& schema) {
  schema.Field("energyCap", &GameConfig::energyCap).Required().Positive();
  schema.Field("energyRestoreTime", &GameConfig::energyRestoreTime).Required().Positive();
  schema.Field("initialSoftCurrency", &GameConfig::initialSoftCurrency).AtLeast(0);
  schema.Field("initialHardCurrency", &GameConfig::initialHardCurrency).AtLeast(0);
  schema.Field("initialSplittersCount", &GameConfig::initialSplittersCount).AtLeast(0);
  schema.Field("saveInterval", &GameConfig::saveInterval).Positive();
}

void LevelElementData::Describe(Schema<LevelElementData>& schema) {
  schema.Field("position", &LevelElementData::position).Required();
  schema.Field("element", &LevelElementData::element).Required();
  schema.Field("isBlocked", &LevelElementData::isBlocked);
  schema.Field("evolutionId", &LevelElementData::evolutionId);
}

void LevelElementData::CopyFrom(const LevelElementData& itemData, bool copyPosition) {
  // Chosen before the assignment below, which overwrites the position along with everything else.
  // An entry at (1, 2) that copies one at (3, 4) without its position takes over the element, the
  // lock and the chain id, and ends at (1, 2) again.
  const GridPoint kept = copyPosition ? itemData.position : position;
  *this = itemData;
  position = kept;
}

LevelElementData LevelElementData::GetClone(bool copyPosition) const {
  LevelElementData clone;
  // The clone is new, so without copyPosition the cell it keeps is the default GridPoint, not the
  // one of this entry.
  clone.CopyFrom(*this, copyPosition);
  return clone;
}

void LevelConfig::Describe(Schema<LevelConfig>& schema) {
  // Both sides run from 1 to 64, so a board has at most 4,096 cells.
  schema.Field("fieldWidth", &LevelConfig::fieldWidth).Required().Positive().AtMost(kMaxFieldSide);
  schema.Field("fieldHeight", &LevelConfig::fieldHeight)
      .Required()
      .Positive()
      .AtMost(kMaxFieldSide);
  schema.Field("evolutionsScheme", &LevelConfig::evolutionsScheme).Required();
  schema.Field("fieldElementsData", &LevelConfig::fieldElementsData);
  schema.Check(HasDistinctIds, "two elements or two chains have the same id");
  schema.Check(HasLayoutOnBoard, "a starting element lies off the board");
  schema.Check(
      [](const LevelConfig& level) {
        // Two entries with equal positions are refused whatever their elements, as a cell holds
        // one element at the start.
        return AreDistinct(level.fieldElementsData, &LevelElementData::position);
      },
      "two starting elements share a cell");
  schema.Check(HasLayoutInScheme, "a starting element is in none of the scheme's chains");
  schema.Check(HasDropsInScheme, "a generator drops an element that is in none of the chains");
}

void LevelUpParameters::Describe(Schema<LevelUpParameters>& schema) {
  schema.Field("experience", &LevelUpParameters::experience).Required().Positive();
  schema.Field("bonuses", &LevelUpParameters::bonuses);
}

void LevelUpConfig::Describe(Schema<LevelUpConfig>& schema) {
  schema.Field("levelUp", &LevelUpConfig::levelUp).Required();
}

void InventoryConfig::Describe(Schema<InventoryConfig>& schema) {
  schema.Field("initialCapacity", &InventoryConfig::initialCapacity).Required().AtLeast(0);
  schema.Field("paidCells", &InventoryConfig::paidCells);
}

void IconParameters::Describe(Schema<IconParameters>& schema) {
  schema.Field("currencyType", &IconParameters::currencyType).Required();
  schema.Field("currencyIcon", &IconParameters::currencyIcon).Required();
}

void GameIconsConfig::Describe(Schema<GameIconsConfig>& schema) {
  schema.Field("infoPanelCurrencyIcons", &GameIconsConfig::infoPanelCurrencyIcons);
}

void HintsConfig::Describe(Schema<HintsConfig>& schema) {
  schema.Field("interval", &HintsConfig::interval).Required().Positive();
}

void EffectConfig::Describe(Schema<EffectConfig>& schema) {
  schema.Field("name", &EffectConfig::name).Required();
  schema.Field("duration", &EffectConfig::duration).Required().Positive();
}

void ElementTemplate::Describe(Schema<ElementTemplate>& schema) {
  // The content name differs from the member's: `elementType` fills `type`.
  schema.Field("elementType", &ElementTemplate::type).Required();
  schema.Field("view", &ElementTemplate::view).Required();
}

void ConfigsContainer::Describe(Schema<ConfigsContainer>& schema) {
  using Container = ConfigsContainer;
  schema.Field("elementTemplates", &Container::elementTemplates);
  schema.Field("gameConfig", &Container::gameConfig).Required();
  schema.Field("iconsConfig", &Container::iconsConfig).Required();
  schema.Field("inventoryConfig", &Container::inventoryConfig).Required();
  schema.Field("levelConfig", &Container::levelConfig).Required();
  schema.Field("levelUpConfig", &Container::levelUpConfig).Required();
  schema.Field("effectConfigs", &Container::effectConfigs);
  schema.Field("hintsConfig", &Container::hintsConfig).Required();
  schema.Check(
      [](const Container& all) {
        // With two element types, at most one template for Regular and one for Generator pass. The
        // list may also be empty.
        return AreDistinct(all.elementTemplates, &ElementTemplate::type);
      },
      "two element templates have the same type");
  schema.Check(
      [](const Container& all) {
        // The null test has to come first: AreDistinct reads the name through each pointer.
        return std::ranges::count(all.effectConfigs, nullptr) == 0 &&
               AreDistinct(all.effectConfigs, &EffectConfig::name);
      },
      "an effect is null, or two have the same name");
  schema.Check(HasPrizesInScheme, "a level-up prize is in none of the scheme's chains");
}

}  // namespace paws::merge
