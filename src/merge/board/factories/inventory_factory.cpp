/*
 * Copies the inventory's prefabs into the scene: filled items for the panel and the window, and
 * the window's paid and empty cells. Each method looks its template up by path when called, and
 * the two that take an element also give the copy its icon.
 */
#include "merge/board/factories/inventory_factory.h"

#include "merge/board/factories/copy_of.h"
#include "merge/board/panels/inventory_panel_component.h"
#include "merge/board/windows/inventory_cells.h"
#include "merge/model/configs/field_element_icon_component.h"
#include "merge/model/field/field_element.h"

namespace paws::merge {
namespace {

constexpr std::string_view kPanelItemPath = "Prefabs/InventoryPanel/InventoryPanelItem";
constexpr std::string_view kWindowItemPath = "Prefabs/Windows/Inventory/InventoryWindowItem";
constexpr std::string_view kWindowEmptyItemPath =
    "Prefabs/Windows/Inventory/InventoryWindowEmptyCell";
constexpr std::string_view kWindowPaidCellPath =
    "Prefabs/Windows/Inventory/InventoryWindowPaidCell";

}  // namespace

InventoryPanelItemComponent* InventoryFactory::CreateInventoryPanelItem(const FieldElement& element,
                                                                        SceneObject& parent) {
  auto* item = CopyOf<InventoryPanelItemComponent>(Template::Find(kPanelItemPath), parent);
  // The panel item gets its icon as a separate object created under it, whereas the window item
  // below is handed the config and sets its own icon.
  if (item != nullptr) FieldElementIconComponent::Create(element.Config(), &item->Object());
  return item;
}

InventoryWindowItemComponent* InventoryFactory::CreateInventoryWindowItem(
    const FieldElement& element, SceneObject& parent) {
  auto* item = CopyOf<InventoryWindowItemComponent>(Template::Find(kWindowItemPath), parent);
  if (item != nullptr) item->SetIcon(element.Config());
  return item;
}

InventoryWindowPaidCellComponent* InventoryFactory::CreateWindowPaidCell(SceneObject& parent) {
  return CopyOf<InventoryWindowPaidCellComponent>(Template::Find(kWindowPaidCellPath), parent);
}

// The caller gets the copied object itself rather than a component, so this does without CopyOf
// and checks for an empty template on its own.
SceneObject* InventoryFactory::CreateWindowEmptyCell(SceneObject& parent) {
  const Template original = Template::Find(kWindowEmptyItemPath);
  return original ? &original.Instantiate(&parent) : nullptr;
}

}  // namespace paws::merge
