#pragma once

#include "merge/model/messages.h"

namespace paws::merge {

class IElementService;
class IGeneratorsService;
struct FieldLogicModel;

class IInfoPanelService {
 public:
  virtual ~IInfoPanelService() = default;
};

/// Routes the information panel's actions. One that arrives late, without an element or for one
/// that has left the board, does nothing.
class InfoPanelService final : public IInfoPanelService, public IInitializable, public IDisposable {
 public:
  using Interfaces = TypeList<IInfoPanelService>;
  void Introduce(Injector& inject);
  void Initialize() override;
  void Dispose() override;

 private:
  void OnElementAction(const ElementActionMessage& message);

  IElementService* _elementService = nullptr;
  IGeneratorsService* _generatorsService = nullptr;
  FieldLogicModel* _field = nullptr;
  IMessageBus* _messageBus = nullptr;
};

}  // namespace paws::merge
