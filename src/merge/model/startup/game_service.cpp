/*
 * Answers the start message by running the start-up commands as one chain, then marks the model
 * loaded and announces it. Until that mark is set the worker may be writing to the models, which
 * is why disposal has to wait for it.
 */
#include "merge/model/startup/game_service.h"

#include "merge/model/messages.h"
#include "merge/model/saves/game_save_service.h"
#include "merge/model/startup/game_service_model.h"
#include "merge/model/startup/startup_commands.h"
#include "platform/scene/main_loop.h"

namespace paws::merge {
namespace {

template <class... Commands>
std::unique_ptr<CommandManager> MakeChain() {
  auto chain = std::make_unique<CommandManager>();
  (chain->Add(std::make_shared<Commands>()), ...);
  return chain;
}

}  // namespace

void GameService::Introduce(Injector& inject) { inject(_messageBus, _saveService, _model); }

void GameService::Initialize() {
  _messageBus->AddListener<StartGameMessage>(this, &GameService::OnStartGame);
}

void GameService::Dispose() {
  _messageBus->RemoveListener<StartGameMessage>(this, &GameService::OnStartGame);
  // A command may still be running on the worker; the chain and the models must outlive it.
  if (!_model->isLoaded) Workers::Wait();
  _chain = nullptr;
}

void GameService::OnStartGame() {
  // Order matters: energy needs the configuration and the user, and the evolutions check walks the
  // finished board.
  _chain =
      MakeChain<LoadConfigsCommand, PrepareUserCommand, PrepareEnergyCommand, PrepareStockCommand,
                PrepareInventoryCommand, PrepareFieldCommand, CheckEvolutionsProgressCommand>();
  _chain->RunAsync(
      [this](const std::exception_ptr& error) { Guarded(nullptr, [&] { OnChainEnded(error); }); });
}

void GameService::OnChainEnded(const std::exception_ptr& error) {
  if (error) std::rethrow_exception(error);
  if (MainLoop::IsQuitting()) return;
  // Set before the message, so that its listeners already see a loaded game.
  _model->isLoaded = true;
  _messageBus->Fire<LoadedGameMessage>();
}

}  // namespace paws::merge
