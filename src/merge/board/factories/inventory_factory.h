/*
 * Declares how the inventory's panel and window obtain their items and cells, as an interface and
 * the class that implements it. The caller names the parent and gets a plain pointer to the new
 * copy, which it must check for null before use. The types are only declared here, so a caller
 * that uses a result must include its full definition.
 */
#pragma once

#include "framework/di/di_container.h"

namespace paws {
class SceneObject;
}

namespace paws::merge {

class InventoryPanelItemComponent;
class InventoryWindowItemComponent;
class InventoryWindowPaidCellComponent;
struct FieldElement;

/// Each operation adds a last child to `parent`, or gives null when its template is missing.
class IInventoryFactory {
 public:
  virtual ~IInventoryFactory() = default;

  virtual InventoryPanelItemComponent* CreateInventoryPanelItem(const FieldElement& element,
                                                                SceneObject& parent) = 0;
  virtual InventoryWindowItemComponent* CreateInventoryWindowItem(const FieldElement& element,
                                                                  SceneObject& parent) = 0;
  // Neither cell takes an element, so they come back just as their templates define them.
  virtual InventoryWindowPaidCellComponent* CreateWindowPaidCell(SceneObject& parent) = 0;
  virtual SceneObject* CreateWindowEmptyCell(SceneObject& parent) = 0;
};

// Holds no state, so it needs no Introduce and its methods can be called in any order.
class InventoryFactory final : public IInventoryFactory {
 public:
  using Interfaces = TypeList<IInventoryFactory>;

  InventoryPanelItemComponent* CreateInventoryPanelItem(const FieldElement& element,
                                                        SceneObject& parent) override;
  InventoryWindowItemComponent* CreateInventoryWindowItem(const FieldElement& element,
                                                          SceneObject& parent) override;
  InventoryWindowPaidCellComponent* CreateWindowPaidCell(SceneObject& parent) override;
  SceneObject* CreateWindowEmptyCell(SceneObject& parent) override;
};

}  // namespace paws::merge
