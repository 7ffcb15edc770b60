#pragma once

#include <memory>
#include <vector>

#include "merge/model/messages.h"
#include "merge/model/rules/field_action_processor.h"

namespace paws::merge {

class IGameFieldActionsService {
 public:
  virtual ~IGameFieldActionsService() = default;
};

/// Hands every tap and drop to the rules. The merge rule comes first, since it counts the taps.
class GameFieldActionsService final : public IGameFieldActionsService,
                                      public IInitializable,
                                      public IDisposable {
 public:
  using Interfaces = TypeList<IGameFieldActionsService>;
  void Introduce(Injector& inject) { inject(_messageBus); }
  void Initialize() override;
  void Dispose() override;

 private:
  void OnClick(const ClickElementMessage& message);
  void OnEndDrag(const EndDragElementMessage& message);

  IMessageBus* _messageBus = nullptr;
  std::vector<std::unique_ptr<IFieldActionProcessor>> _fieldActionProcessors;
};

}  // namespace paws::merge
