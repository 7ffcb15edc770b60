#pragma once

#include "merge/model/messages.h"

namespace paws::merge {

class ICurrencyService;
class IGameFieldService;
class IGameSaveService;

/// What the player can do with one element of the board.
class IElementService {
 public:
  virtual ~IElementService() = default;

  virtual void TrySell(const FieldElementPtr& element) = 0;
  virtual void TryUnlock(const FieldElementPtr& element) = 0;
  /// Into two of the step below; it needs a free cell.
  virtual void TrySplit(const FieldElementPtr& element) = 0;
  /// Never a generator, or a locked element.
  virtual void TryDelete(const FieldElementPtr& element) = 0;
};

class ElementService final : public IElementService {
 public:
  using Interfaces = TypeList<IElementService>;
  void Introduce(Injector& inject);

  void TrySell(const FieldElementPtr& element) override;
  void TryUnlock(const FieldElementPtr& element) override;
  void TrySplit(const FieldElementPtr& element) override;
  void TryDelete(const FieldElementPtr& element) override;

 private:
  void Remove(const FieldElement& element);

  ICurrencyService* _currencyService = nullptr;
  IGameFieldService* _fieldService = nullptr;
  IMessageBus* _messageBus = nullptr;
  IGameSaveService* _saveService = nullptr;
};

}  // namespace paws::merge
