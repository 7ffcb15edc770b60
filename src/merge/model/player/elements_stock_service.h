#pragma once

#include <deque>

#include "framework/di/di_container.h"
#include "merge/model/saves/records.h"

namespace paws::merge {

class ElementConfig;
class IConfigsService;
class IGameSaveService;

/// The rewards waiting for a place on the board, oldest first.
struct ElementsStockServiceModel {
  std::deque<const ElementConfig*> elements;
};

class IElementsStockService {
 public:
  virtual ~IElementsStockService() = default;

  virtual void CreateStock() = 0;
  virtual SkippedEntries SetupStock(const ElementsStockData& data) = 0;
  /// Into an empty stock, it also becomes the current element.
  virtual void Add(const ElementConfig* config) = 0;
  /// Takes out the oldest; false when there is none.
  virtual bool Remove() = 0;
  /// The oldest, or null, which becomes the current element.
  virtual const ElementConfig* GetNext() = 0;
  virtual const ElementConfig* GetCurrent() const = 0;
  virtual ElementsStockData GetData() const = 0;
};

class ElementsStockService final : public IElementsStockService {
 public:
  using Interfaces = TypeList<IElementsStockService>;
  void Introduce(Injector& inject);

  void CreateStock() override;
  SkippedEntries SetupStock(const ElementsStockData& data) override;
  void Add(const ElementConfig* config) override;
  bool Remove() override;
  const ElementConfig* GetNext() override;
  const ElementConfig* GetCurrent() const override { return _currentElement; }
  ElementsStockData GetData() const override;

 private:
  IConfigsService* _configsService = nullptr;
  ElementsStockServiceModel* _model = nullptr;
  IGameSaveService* _saveService = nullptr;
  const ElementConfig* _currentElement = nullptr;
};

}  // namespace paws::merge
