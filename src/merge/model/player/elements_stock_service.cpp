/*
 * Keeps a first-in, first-out queue of reward elements in a shared model, beside a separate
 * pointer to the current one. Adding and removing ask for a save, while loading only fills the
 * queue.
 */
#include "merge/model/player/elements_stock_service.h"

#include <fmt/format.h>

#include "merge/model/configs/configs_service.h"
#include "merge/model/saves/game_save_service.h"

namespace paws::merge {

void ElementsStockService::Introduce(Injector& inject) {
  inject(_configsService, _model, _saveService);
}

void ElementsStockService::CreateStock() { _saveService->Save(GameSaveType::Stock); }

SkippedEntries ElementsStockService::SetupStock(const ElementsStockData& data) {
  SkippedEntries skipped;
  if (!data.elements) return skipped;
  for (const std::string& id : *data.elements) {
    if (const ElementConfig* config = _configsService->GetConfig(id)) {
      // Loading leaves the current element alone; it is null until GetNext is called or an element
      // is added to an empty stock.
      _model->elements.push_back(config);
    } else {
      skipped.push_back(fmt::format("unknown id '{}'", id));
    }
  }
  return skipped;
}

void ElementsStockService::Add(const ElementConfig* config) {
  // Tested before the push, after which the queue is never empty.
  if (_model->elements.empty()) _currentElement = config;
  _model->elements.push_back(config);
  _saveService->Save(GameSaveType::Stock);
}

bool ElementsStockService::Remove() {
  if (_model->elements.empty()) return false;
  // The current element is not moved on here; GetCurrent returns the old one until GetNext is
  // called.
  _model->elements.pop_front();
  _saveService->Save(GameSaveType::Stock);
  return true;
}

const ElementConfig* ElementsStockService::GetNext() {
  _currentElement = _model->elements.empty() ? nullptr : _model->elements.front();
  return _currentElement;
}

ElementsStockData ElementsStockService::GetData() const {
  std::vector<std::string> ids;
  for (const ElementConfig* config : _model->elements) ids.push_back(config->Id());
  // An empty stock becomes a record without a list, which SetupStock reads as nothing to add.
  return ids.empty() ? ElementsStockData() : ElementsStockData{.elements = std::move(ids)};
}

}  // namespace paws::merge
