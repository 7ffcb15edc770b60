#include "merge/model/saves/save_policies.h"

#include "merge/model/configs/configs_service.h"
#include "merge/model/field/config_processor.h"
#include "merge/model/messages.h"
#include "merge/model/player/elements_stock_service.h"
#include "merge/model/player/evolutions_service.h"
#include "merge/model/player/inventory_service.h"
#include "merge/model/player/user_service_model.h"
#include "merge/model/saves/serialize_strategy.h"
#include "merge/model/startup/game_service_model.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/scene/main_loop.h"

namespace paws::merge {
namespace {

void LogFailedWrite(const std::string& fileName, const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& failure) {
    Log::Error("Could not save {}: {}", fileName, failure.what());
  }
}

}  // namespace

void GameSavePolicy::Introduce(Injector& inject) {
  inject(_configProcessor, _evolutionsService, _game, _inventoryService, _inventory, _stockService,
         _user, _serializeStrategy);
}

void GameSavePolicy::Initialize() {
  AppEventsListener::Instance().SubscribeOnApplicationQuit(*this);
}

void GameSavePolicy::Dispose() {
  AppEventsListener::UnsubscribeFromApplicationQuit(*this);
  // A write under way may yet fail, and nobody would be left to repeat it.
  if (!MainLoop::IsQuitting()) {
    for (const GameSaveType part : _writing) Queue(part);
  }
  TrySave();
  _isDisposed = true;
}

void GameSavePolicy::OnApplicationQuit() {
  if (_game->isLoaded) TrySave(GameSaveType::All);
}

bool GameSavePolicy::Flush() {
  if (!_game->isLoaded) return false;
  Workers::Finish();
  TrySave();
  Workers::Finish();
  const std::scoped_lock lock(_queueMutex);
  return _saveQueue.empty();
}

void GameSavePolicy::Queue(GameSaveType saveType) {
  const std::scoped_lock lock(_queueMutex);
  _saveQueue.insert(saveType);
}

void GameSavePolicy::TrySave() {
  if (!_game->isLoaded || _isDisposed) return;
  // A record that may have gained something goes before the one that gave it up, so that a kill
  // between two files repeats it instead of losing it: the board takes from the stock, the stock
  // from a level-up, and the board and the inventory from the purse and from each other.
  using enum GameSaveType;
  auto queued = [this] {
    const std::scoped_lock lock(_queueMutex);
    return std::exchange(_saveQueue, {});
  }();
  const size_t stored = _inventory->inventoryElements.size();
  if (stored > std::exchange(_storedCount, stored) && queued.erase(Inventory) > 0)
    TrySave(Inventory);
  for (const GameSaveType part : {Field, Inventory, Stock}) {
    if (queued.erase(part) > 0) TrySave(part);
  }
  for (const GameSaveType saveType : queued) TrySave(saveType);
}

void GameSavePolicy::TrySave(GameSaveType saveType) {
  using enum GameSaveType;
  const auto has = [saveType](GameSaveType part) {
    return (static_cast<int>(saveType) & static_cast<int>(part)) != 0;
  };
  if (has(Field)) WritePart(Field, _configProcessor->BuildLevel());
  if (has(User)) WritePart(User, _user->GetData());
  if (has(Inventory)) WritePart(Inventory, _inventoryService->GetData());
  if (has(Stock)) WritePart(Stock, _stockService->GetData());
  if (has(EvolutionsProgress)) WritePart(EvolutionsProgress, _evolutionsService->GetData());
}

template <class Record>
void GameSavePolicy::WritePart(GameSaveType part, const Record& record) {
  _writing.insert(part);
  const Ref<GameSavePolicy> self = this;
  _serializeStrategy->Save(record, [self, part](const std::exception_ptr& error) {
    if (error) LogFailedWrite(SavesHelper::GetFileNameWithExtension<Record>(), error);
    if (self) self->OnWritten(part, !error);
  });
}

void GameSavePolicy::OnWritten(GameSaveType part, bool succeeded) {
  _writing.erase(_writing.find(part));
  if (!succeeded) Queue(part);
}

void GameSaveEveryIntervalService::Introduce(Injector& inject) {
  GameSavePolicy::Introduce(inject);
  inject(_configsService, _messageBus);
}

void GameSaveEveryIntervalService::Initialize() {
  _messageBus->AddListener<LoadedGameMessage>(this, &GameSaveEveryIntervalService::OnGameLoaded);
  GameSavePolicy::Initialize();
}

void GameSaveEveryIntervalService::Dispose() {
  GameSavePolicy::Dispose();
  _messageBus->RemoveListener<LoadedGameMessage>(this, &GameSaveEveryIntervalService::OnGameLoaded);
}

void GameSaveEveryIntervalService::OnGameLoaded() {
  _interval = _configsService->GetGameConfig().saveInterval;
  _canSave = true;
  TrySave();
}

void GameSaveEveryIntervalService::Update() {
  if (!_canSave) return;
  _time += Time::RealDelta();
  if (_time < _interval || IsWriting()) return;
  _time = 0;
  TrySave();
}

void GameSaveOnEveryActionService::Save(GameSaveType saveType) {
  Queue(saveType);
  TrySave();
}

void GameSaveOnQuitService::Save(GameSaveType saveType) {
  if (saveType != GameSaveType::All) {
    Log::Info("This save strategy works only on application quit.");
    return;
  }
  Queue(saveType);
  TrySave();
}

}  // namespace paws::merge
