/*
 * Holds the elements set aside from the board, together with the number of cells owned, in a
 * shared model. New and loaded inventories pass through the same setup, and later changes each ask
 * for an inventory save. Room and payment are checked by the callers, not here.
 */
#include "merge/model/player/inventory_service.h"

#include <algorithm>

#include "framework/windows/window_system.h"
#include "merge/board/windows/inventory_window.h"
#include "merge/model/configs/configs_service.h"
#include "merge/model/field/config_processor.h"
#include "merge/model/saves/game_save_service.h"

namespace paws::merge {

void InventoryService::Introduce(Injector& inject) {
  inject(_configProcessor, _configsService, _model, _saveService, _windowSystem);
}

void InventoryService::CreateInventory() {
  // A new game is set up as a record with no elements, so the size comes out as the initial
  // capacity.
  SetupInventory({.inventorySize = _configsService->GetInventoryConfig().initialCapacity});
  _saveService->Save(GameSaveType::Inventory);
}

SkippedEntries InventoryService::SetupInventory(const InventoryData& data) {
  auto& elements = _model->inventoryElements;
  auto skipped = BuildEach(data.inventoryElements, [&](const FieldElementData& saved) {
    // Elements are appended to the model's list, so setup expects it to be empty.
    elements.push_back(_configProcessor->ConvertToFieldElement(saved));
  });
  // The size indexes the price list, and must hold what is stored.
  const InventoryConfig& config = _configsService->GetInventoryConfig();
  // Each paid cell in the config adds one to the initial capacity: 6 and 10 paid cells allow 16.
  const int largest = config.initialCapacity + static_cast<int>(config.paidCells.size());
  // With that range of 6 to 16, a saved size of 3 becomes 6; if 8 elements were loaded, it becomes
  // 8. This runs after the elements are built, since it counts those that were kept.
  _model->inventorySize = std::max(std::clamp(data.inventorySize, config.initialCapacity, largest),
                                   static_cast<int>(elements.size()));
  return skipped;
}

InventoryData InventoryService::GetData() const {
  InventoryData data{.inventorySize = _model->inventorySize};
  for (const FieldElementPtr& element : _model->inventoryElements) {
    data.inventoryElements.emplace_back(_configProcessor->ConvertToFieldElementData(*element));
  }
  return data;
}

void InventoryService::Add(FieldElementPtr element) {
  _model->inventoryElements.push_back(std::move(element));
  _saveService->Save(GameSaveType::Inventory);
}

bool InventoryService::Remove(const FieldElementPtr& element) {
  auto& elements = _model->inventoryElements;
  const auto found = std::ranges::find(elements, element);
  if (found == elements.end()) return false;
  // Erasing from the vector closes the gap and keeps the order of the rest.
  elements.erase(found);
  _saveService->Save(GameSaveType::Inventory);
  return true;
}

void InventoryService::AddCell() {
  ++_model->inventorySize;
  _saveService->Save(GameSaveType::Inventory);
}

void InventoryService::OpenWindow() {
  _windowSystem->OpenWindow<InventoryPresenter>(/*closePrevious=*/false, /*enableBlackout=*/true);
}

}  // namespace paws::merge
