#pragma once

#include "merge/model/messages.h"

namespace paws::merge {

class IGameSaveService;
struct FieldLogicModel;

class IFieldLogic {
 public:
  virtual ~IFieldLogic() = default;
};

/// Keeps the element map in step with the board's messages, ahead of every presenter and panel.
/// Each change queues the board's save, whoever sent the message.
class FieldLogic final : public IFieldLogic, public IInitializable, public IDisposable {
 public:
  using Interfaces = TypeList<IFieldLogic>;
  void Introduce(Injector& inject);
  void Initialize() override;
  void Dispose() override;

 private:
  void OnCreate(const CreateElementMessage& message);
  void OnRemove(const RemoveElementMessage& message);
  void OnSwap(const SwapElementsMessage& message);
  void OnSplit(const SplitElementMessage& message);
  void OnMerge(const MergeElementsMessage& message);
  /// Null empties the cell.
  void Put(GridPoint point, FieldElementPtr element);

  IMessageBus* _messageBus = nullptr;
  FieldLogicModel* _model = nullptr;
  IGameSaveService* _saveService = nullptr;
};

}  // namespace paws::merge
