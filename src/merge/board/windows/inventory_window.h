#pragma once

#include <optional>

#include "framework/windows/window_base.h"
#include "framework/windows/window_presenter.h"
#include "merge/model/field/field_element.h"

namespace paws::merge {

class IConfigsService;
class IInventoryFactory;
class IInventoryService;
class InventoryWindowPaidCellComponent;
struct InventoryServiceModel;

class InventoryWindow final : public WindowBase {
 public:
  static void Describe(Schema<InventoryWindow>& schema);

  SceneObject& ItemsGrid() const { return *_itemsGrid; }

 private:
  Ref<SceneObject> _itemsGrid;
};

/// Shows the stored elements, the empty cells and the next cell on sale.
class InventoryPresenter final : public WindowPresenter<InventoryWindow> {
 private:
  using WindowPresenter::OnInitialize;
  void OnInitialize(const IWindowArgs* args) override;

  void FillGrid();
  void CreateItem(const FieldElementPtr& element);
  /// Just before `cell` in the grid.
  void CreateEmptyCellAt(const SceneObject& cell) const;
  /// Nothing once every cell is bought.
  std::optional<CurrencySettings> NextPrice() const;
  /// Shows the next price, or takes the offer away after the last.
  void TrySetupPaidCell(bool createCell);
  void BuyCell();
  void MoveToField(SceneObject& item, const FieldElementPtr& element) const;

  IInventoryService* _inventoryService = nullptr;
  InventoryServiceModel* _inventory = nullptr;
  IConfigsService* _configsService = nullptr;
  IInventoryFactory* _inventoryFactory = nullptr;
  Ref<InventoryWindowPaidCellComponent> _paidCell;
};

}  // namespace paws::merge
