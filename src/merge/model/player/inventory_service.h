#pragma once

#include <vector>

#include "framework/di/di_container.h"
#include "merge/model/field/field_element.h"
#include "merge/model/saves/records.h"

namespace paws {
class IWindowSystem;
}

namespace paws::merge {

class IConfigProcessor;
class IConfigsService;
class IGameSaveService;

/// The elements put aside, off the board.
struct InventoryServiceModel {
  bool IsFull() const { return std::ssize(inventoryElements) == inventorySize; }

  /// The cells that the player owns, never fewer than a new game has.
  int inventorySize = 0;
  /// In the order they were put in.
  std::vector<FieldElementPtr> inventoryElements;
};

class IInventoryService {
 public:
  virtual ~IInventoryService() = default;

  virtual void CreateInventory() = 0;
  virtual SkippedEntries SetupInventory(const InventoryData& data) = 0;
  virtual InventoryData GetData() const = 0;
  /// The caller checks that there is room.
  virtual void Add(FieldElementPtr element) = 0;
  /// Whether it was there.
  virtual bool Remove(const FieldElementPtr& element) = 0;
  /// One more cell, which the caller has paid for.
  virtual void AddCell() = 0;
  virtual void OpenWindow() = 0;
};

class InventoryService final : public IInventoryService {
 public:
  using Interfaces = TypeList<IInventoryService>;
  void Introduce(Injector& inject);

  void CreateInventory() override;
  SkippedEntries SetupInventory(const InventoryData& data) override;
  InventoryData GetData() const override;
  void Add(FieldElementPtr element) override;
  bool Remove(const FieldElementPtr& element) override;
  void AddCell() override;
  void OpenWindow() override;

 private:
  IConfigProcessor* _configProcessor = nullptr;
  IConfigsService* _configsService = nullptr;
  InventoryServiceModel* _model = nullptr;
  IGameSaveService* _saveService = nullptr;
  IWindowSystem* _windowSystem = nullptr;
};

}  // namespace paws::merge
