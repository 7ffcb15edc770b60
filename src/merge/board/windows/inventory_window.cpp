/*
 * Fills the inventory grid in a fixed order, stored elements, then empty cells, then the cell on
 * sale, and afterwards edits it in place instead of rebuilding it. The presenter reads the shared
 * inventory model but changes it through the inventory service. A click on an item moves it to the
 * board, and a click on the offer buys a cell; in both cases an empty cell takes the grid position
 * concerned. The price is worked out afresh from the inventory size each time, so the size has to
 * change before the offer is refreshed.
 */
#include "merge/board/windows/inventory_window.h"

#include "merge/board/factories/inventory_factory.h"
#include "merge/board/windows/element_info_window.h"
#include "merge/board/windows/inventory_cells.h"
#include "merge/model/configs/configs_service.h"
#include "merge/model/field/game_field_service.h"
#include "merge/model/messages.h"
#include "merge/model/player/currency_service.h"
#include "merge/model/player/inventory_service.h"
#include "platform/content/schema.h"

namespace paws::merge {

void InventoryWindow::Describe(Schema<InventoryWindow>& schema) {
  schema.Extends<WindowBase>();
  schema.Field("itemsGrid", &InventoryWindow::_itemsGrid).Required();
}

void InventoryPresenter::OnInitialize(const IWindowArgs* /*args*/) {
  // The services have to be in place first, since FillGrid uses them at once.
  Injector()(_inventoryService, _inventory, _configsService, _inventoryFactory);
  FillGrid();
}

void InventoryPresenter::FillGrid() {
  SceneObject& grid = View().ItemsGrid();
  for (const FieldElementPtr& element : _inventory->inventoryElements) CreateItem(element);
  const auto stored = std::ssize(_inventory->inventoryElements);
  // Counts on from the stored elements: with 5 stored and a size of 8, cells 5, 6 and 7 are made,
  // three empty ones.
  for (auto cell = stored; cell < _inventory->inventorySize; ++cell) {
    _inventoryFactory->CreateWindowEmptyCell(grid);
  }

  TrySetupPaidCell(true);
}

void InventoryPresenter::CreateItem(const FieldElementPtr& element) {
  auto* item = _inventoryFactory->CreateInventoryWindowItem(*element, View().ItemsGrid());
  if (item == nullptr) return;
  // The handlers capture the element by value, because the parameter refers to an entry of the
  // inventory's own list, which may change while the window is open.
  item->ItemClickEvent().Add(this, [this, item, element] { MoveToField(item->Object(), element); });
  item->InfoClickEvent().Add(this,
                             [element] { ElementInfoPresenter::Open(element->Config(), false); });
}

void InventoryPresenter::CreateEmptyCellAt(const SceneObject& cell) const {
  if (SceneObject* empty = _inventoryFactory->CreateWindowEmptyCell(View().ItemsGrid())) {
    // Reads the index of `cell`, so `cell` must still be in the grid: callers do this before they
    // destroy it.
    empty->SetSiblingIndex(cell.SiblingIndex());
  }
}

std::optional<CurrencySettings> InventoryPresenter::NextPrice() const {
  const InventoryConfig& config = _configsService->GetInventoryConfig();
  // The cells bought so far are the index of the next price. With a capacity of 6 at the start and
  // a size of 8, that is paidCells[2]; if the table has 3 entries, a size of 9 gives index 3 and
  // no price.
  const int bought = _inventory->inventorySize - config.initialCapacity;
  if (bought >= std::ssize(config.paidCells)) return std::nullopt;
  return config.paidCells[bought];
}

void InventoryPresenter::TrySetupPaidCell(bool createCell) {
  const auto price = NextPrice();
  // Only the first fill passes true. Later calls reuse the same cell, so BuyCell is subscribed
  // once.
  if (price && createCell) {
    _paidCell = _inventoryFactory->CreateWindowPaidCell(View().ItemsGrid());
    if (_paidCell) _paidCell->BuyCellEvent().Add(this, &InventoryPresenter::BuyCell);
  }
  if (!_paidCell) return;
  if (price) {
    _paidCell->Setup(price->amount, _configsService->GetCurrencyIcon(price->currency));
  } else {
    _paidCell->Object().Destroy();
  }
}

void InventoryPresenter::BuyCell() {
  const auto price = NextPrice();
  // Payment is the last condition, so a refused payment leaves the inventory and the grid as they
  // were.
  if (!price || !DiContainer::Get<ICurrencyService>()->TryPay(*price)) return;
  _inventoryService->AddCell();
  // Comes before the refresh, which may destroy the paid cell whose position is needed here.
  CreateEmptyCellAt(_paidCell->Object());
  TrySetupPaidCell(false);
}

void InventoryPresenter::MoveToField(SceneObject& item, const FieldElementPtr& element) const {
  const auto cell = DiContainer::Get<IGameFieldService>()->GetFreeCell();
  // The free cell is looked up first, so a full board leaves the element in the inventory. If the
  // removal fails, no message goes out and the item stays in the grid.
  if (!cell || !_inventoryService->Remove(element)) return;
  CreateEmptyCellAt(item);
  item.Destroy();
  _messageBus->Fire(RemoveFromInventoryMessage{.fieldElement = element});
  _messageBus->Fire(
      CreateElementMessage{.newElement = element, .fromPosition = Vec3(0), .toPoint = *cell});
}

}  // namespace paws::merge
