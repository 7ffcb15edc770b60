/*
 * Loads the container of design data once and answers look-ups in it. Most getters go through
 * Container, which throws until the data is there, while the searches by element id or predicate
 * use a flat list built during loading. Load is the only method that changes either of them. The
 * results point at the loaded entries, so callers share them and don't own them.
 */
#include "merge/model/configs/configs_service.h"

#include <algorithm>
#include <stdexcept>

#include "platform/core/log.h"

namespace paws::merge {
namespace {

// The list holds pointers, but the predicate gets a reference, so entries must not be null. Where
// several match, the first in list order wins.
template <class T, class Predicate>
const T* FirstOrNull(const std::vector<const T*>& list, Predicate matches) {
  const auto found = std::ranges::find_if(list, [&](const T* entry) { return matches(*entry); });
  return found == list.end() ? nullptr : *found;
}

}  // namespace

void ConfigsService::Load() {
  // A missing container is only logged here; the pointer stays null, and the failure surfaces as
  // an exception at the first getter that needs it.
  if (!Resources::Exists(ConfigsConstants::kConfigsPath)) {
    Log::Info("Something went wrong while loading configs container.");
    return;
  }
  // Must be set before the next line, because GetLevelConfig throws while the pointer is null.
  _configsContainer = &Resources::Load<ConfigsContainer>(ConfigsConstants::kConfigsPath);
  ExtractElementsConfigs(GetLevelConfig());
}

// Joins the chains end to end in the scheme's order. It appends without clearing, so a second Load
// would list every element twice.
void ConfigsService::ExtractElementsConfigs(const LevelConfig& levelConfig) {
  for (const EvolutionData* evolution : levelConfig.evolutionsScheme->Evolution()) {
    _elementConfigs.insert(_elementConfigs.end(), evolution->chain.begin(), evolution->chain.end());
  }
}

const ConfigsContainer& ConfigsService::Container() const {
  if (_configsContainer == nullptr) {
    throw std::logic_error(fmt::format("{} is not loaded", ConfigsConstants::kConfigsPath));
  }
  return *_configsContainer;
}

const LevelConfig& ConfigsService::GetLevelConfig() const { return *Container().levelConfig; }

const GameConfig& ConfigsService::GetGameConfig() const { return *Container().gameConfig; }

const InventoryConfig& ConfigsService::GetInventoryConfig() const {
  return *Container().inventoryConfig;
}

const HintsConfig& ConfigsService::GetHintsConfig() const { return *Container().hintsConfig; }

// A type without an entry gives a default-constructed sprite, not an exception.
Sprite ConfigsService::GetCurrencyIcon(CurrencyType type) const {
  const auto& icons = Container().iconsConfig->infoPanelCurrencyIcons;
  const auto found = std::ranges::find(icons, type, &IconParameters::currencyType);
  return found == icons.end() ? Sprite() : found->currencyIcon;
}

const EvolutionData* ConfigsService::GetEvolutionData(std::string_view evolutionId) const {
  return FirstOrNull(GetLevelConfig().evolutionsScheme->Evolution(),
                     [&](const EvolutionData& evolution) { return evolution.id == evolutionId; });
}

// An element that belongs to no chain gives an empty id.
std::string ConfigsService::GetEvolutionIdByElement(const ElementConfig* element) const {
  const EvolutionData* evolution = GetEvolutionByElement(element);
  return evolution == nullptr ? "" : evolution->id;
}

const EvolutionData* ConfigsService::GetEvolutionByElement(const ElementConfig* element) const {
  return FirstOrNull(GetLevelConfig().evolutionsScheme->Evolution(),
                     [&](const EvolutionData& evolution) { return evolution.Contains(element); });
}

// GetEffectConfig casts this result, so there null can mean either an unknown name or an effect of
// another type.
const EffectConfig* ConfigsService::FindEffectConfig(std::string_view name) const {
  return FirstOrNull(Container().effectConfigs,
                     [&](const EffectConfig& effect) { return effect.name == name; });
}

const LevelUpParameters& ConfigsService::GetLevelUpData(int currentLevel) const {
  if (currentLevel < 1 || currentLevel > LastLevel()) {
    throw std::out_of_range(fmt::format("The level-up table has no level {}", currentLevel));
  }
  // Levels count from 1 and the table from 0: in a table of 10, level 1 reads entry 0, level 10
  // reads entry 9, and level 11 has already thrown.
  return Container().levelUpConfig->levelUp[currentLevel - 1];
}

int ConfigsService::LastLevel() const {
  return static_cast<int>(Container().levelUpConfig->levelUp.size());
}

Template ConfigsService::GetElementTemplate(ElementType type) const {
  const auto& templates = Container().elementTemplates;
  const auto found = std::ranges::find(templates, type, &ElementTemplate::type);
  return found == templates.end() ? Template() : found->view;
}

// Filters a copy, so the service's own list stays whole and the caller may change the result. An
// empty predicate tests as false and skips the filter, as calling it would throw.
std::vector<const ElementConfig*> ConfigsService::GetConfigs(const Predicate& predicate) const {
  auto configs = _elementConfigs;
  if (predicate) std::erase_if(configs, [&](const auto* config) { return !predicate(*config); });
  return configs;
}

// Searches the flat list from the start on every call, so the cost grows with the number of
// elements. Before Load the list is empty and the result is null.
const ElementConfig* ConfigsService::GetConfig(std::string_view id) const {
  return FirstOrNull(_elementConfigs,
                     [&](const ElementConfig& config) { return config.Id() == id; });
}

}  // namespace paws::merge
