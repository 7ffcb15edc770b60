/*
 * Answers how elements are related from the configs, and tracks how many leading steps of each
 * chain the player knows. Progress starts from the level's scheme, is overwritten by the saved
 * entries on loading, and then grows through UpdateProgress, which saves only when something new
 * was reached.
 */
#include "merge/model/player/evolutions_service.h"

#include <algorithm>

#include "merge/model/configs/configs_service.h"
#include "merge/model/saves/game_save_service.h"

namespace paws::merge {

void EvolutionsService::Introduce(Injector& inject) { inject(_configsService, _saveService); }

EvolutionsService::Elements EvolutionsService::GetEvolutionChain(
    const EvolutionData* evolution) const {
  return evolution == nullptr ? Elements() : evolution->chain;
}

EvolutionsService::Elements EvolutionsService::GetGeneratedBy(const ElementConfig* config) const {
  // The reverse relation is not stored; it is found by testing configs with Generates.
  return _configsService->GetConfigs(
      [config](const ElementConfig& source) { return source.Generates(config); });
}

EvolutionsService::Elements EvolutionsService::GetGenerates(const ElementConfig* config) const {
  Elements products;
  // Generator settings are read only for generators, so other types leave with an empty list.
  if (config->Type() != ElementType::Generator) return products;
  for (const auto& item : config->GeneratorSettings().generateItems) {
    products.push_back(item.element);
  }
  return products;
}

void EvolutionsService::SetupEvolutionsProgress(const EvolutionsProgressData& data) {
  StartEveryChain();  // the save may be older than some of them
  for (const auto& [evolutionId, progress] : data.evolutionsProgress) {
    // Saved values replace the starting ones, so this loop must come after StartEveryChain, which
    // would reset them.
    SetProgress(evolutionId, progress);
  }
}

void EvolutionsService::CreateEvolutionsProgress() {
  StartEveryChain();
  _saveService->Save(GameSaveType::EvolutionsProgress);
}

void EvolutionsService::StartEveryChain() {
  for (const auto* evolution : _configsService->GetLevelConfig().evolutionsScheme->Evolution()) {
    // A chain marked as discovered starts at its full length, so one of 8 elements starts at 8;
    // the others start with their first element known.
    SetProgress(evolution->id,
                evolution->discovered ? static_cast<int>(evolution->chain.size()) : 1);
  }
}

void EvolutionsService::UpdateProgress(const ElementConfig* element) {
  const EvolutionData* evolution = _configsService->GetEvolutionByElement(element);
  if (evolution == nullptr || evolution->discovered) return;
  // Progress is a count while the index starts at 0: the third element has index 2 and gives 3.
  // The dereference relies on the lookup returning a chain that contains the element.
  const int progress = *evolution->IndexOf(element) + 1;
  // Meeting a lower or equal step again changes nothing, so progress does not go back here.
  if (progress <= GetEvolutionProgress(evolution->id)) return;
  SetProgress(evolution->id, progress);
  _saveService->Save(GameSaveType::EvolutionsProgress);
}

int EvolutionsService::GetEvolutionProgress(std::string_view evolutionId) const {
  const auto& entries = _model.evolutionsProgress;
  const auto found = std::ranges::find(entries, evolutionId, &EvolutionProgressData::evolutionId);
  return found == entries.end() ? 0 : found->progress;
}

// Updates the entry with this id or adds one, which keeps the ids unique. It does not save; that
// is left to the callers.
void EvolutionsService::SetProgress(const std::string& evolutionId, int progress) {
  auto& entries = _model.evolutionsProgress;
  const auto found = std::ranges::find(entries, evolutionId, &EvolutionProgressData::evolutionId);
  if (found == entries.end()) {
    entries.push_back({evolutionId, progress});
  } else {
    found->progress = progress;
  }
}

}  // namespace paws::merge
