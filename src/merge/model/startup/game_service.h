#pragma once

#include <memory>

#include "framework/commands/command_manager.h"
#include "framework/messages/message_bus.h"

namespace paws::merge {

class GameServiceModel;
class IGameSaveService;

class IGameService {
 public:
  virtual ~IGameService() = default;
};

/// Runs the start-up chain on `StartGameMessage`, and fires `LoadedGameMessage` at its end. An
/// exception ends the chain and is logged; the scene then stays without a board.
class GameService final : public IGameService, public IInitializable, public IDisposable {
 public:
  using Interfaces = TypeList<IGameService>;
  void Introduce(Injector& inject);
  void Initialize() override;
  /// Abandons a chain under way, once the worker has let go of the models.
  void Dispose() override;

 private:
  void OnStartGame();
  void OnChainEnded(const std::exception_ptr& error);

  IMessageBus* _messageBus = nullptr;
  /// Introduced only so that the policy is set up first, and hears of the load first.
  IGameSaveService* _saveService = nullptr;
  GameServiceModel* _model = nullptr;
  std::unique_ptr<CommandManager> _chain;
};

}  // namespace paws::merge
