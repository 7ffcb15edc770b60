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
#include "platform/storage/prefs.h"

namespace paws::merge {
namespace {

void LogFailedWrite(const std::string& fileNames, const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& failure) {
    Log::Error("Could not save {}: {}", fileNames, failure.what());
  }
}

GameSaveType operator|(GameSaveType left, GameSaveType right) {
  return static_cast<GameSaveType>(static_cast<int>(left) | static_cast<int>(right));
}

bool Has(GameSaveType parts, GameSaveType part) {
  return (static_cast<int>(parts) & static_cast<int>(part)) != 0;
}

}  // namespace

/// The files of one write, and the parts they hold.
struct GameSavePolicy::Batch {
  GameSaveType requested;
  GameSaveType parts{};
  std::vector<FileBytes> files;
  std::string names;
};

void GameSavePolicy::Introduce(Injector& inject) {
  inject(_configProcessor, _evolutionsService, _game, _inventoryService, _stockService, _user,
         _serializeStrategy);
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
  // Whatever the puzzle holds is written before the keys are, or never if the game quits now.
  if (!MainLoop::IsQuitting()) ReleaseKeys();
}

void GameSavePolicy::OnApplicationQuit() {
  if (_game->isLoaded) TrySave(GameSaveType::All);
}

bool GameSavePolicy::Flush() {
  if (!_game->isLoaded) return false;
  Workers::Finish();
  TrySave();
  Workers::Finish();
  // The caller would now have the key-value store forget what the puzzle took from it.
  if (_hasFailed && !std::exchange(_isHoldingKeys, true)) Prefs::Hold();
  const std::scoped_lock lock(_queueMutex);
  return _saveQueue.empty();
}

void GameSavePolicy::ReleaseKeys() {
  if (std::exchange(_isHoldingKeys, false)) Prefs::Release();
}

void GameSavePolicy::Queue(GameSaveType saveType) {
  const std::scoped_lock lock(_queueMutex);
  _saveQueue.insert(saveType);
}

void GameSavePolicy::TrySave() {
  if (!_game->isLoaded || _isDisposed) return;
  const GameSaveType queued = [this] {
    const std::scoped_lock lock(_queueMutex);
    GameSaveType parts{};
    for (const GameSaveType saveType : std::exchange(_saveQueue, {})) parts = parts | saveType;
    return parts;
  }();
  if (queued != GameSaveType{}) TrySave(queued);
}

void GameSavePolicy::TrySave(GameSaveType saveType) {
  using enum GameSaveType;
  Batch batch{.requested = saveType};
  Add(batch, Field, [this] { return _configProcessor->BuildLevel(); });
  Add(batch, User, [this] { return _user->GetData(); });
  Add(batch, Inventory, [this] { return _inventoryService->GetData(); });
  Add(batch, Stock, [this] { return _stockService->GetData(); });
  Add(batch, EvolutionsProgress, [this] { return _evolutionsService->GetData(); });
  if (batch.files.empty()) return;

  _writing.insert(batch.parts);
  const Ref<GameSavePolicy> self = this;
  _serializeStrategy->Save(std::move(batch.files), [self, parts = batch.parts, names = batch.names](
                                                       const std::exception_ptr& error) {
    if (error) LogFailedWrite(names, error);
    if (self) self->OnWritten(parts, !error);
  });
}

template <class Build>
void GameSavePolicy::Add(Batch& batch, GameSaveType part, Build build) {
  if (!Has(batch.requested, part)) return;
  const std::string name = SavesHelper::GetFileNameWithExtension<std::invoke_result_t<Build>>();
  FileBytes file = _serializeStrategy->ToFile(build());
  // Such a file would hold every later write back, so it waits alone.
  if (Files::IsLeftAlone(file.path)) {
    Log::Error("Could not save {}: it could not be read, so it is left alone", name);
    Queue(part);
    return;
  }
  batch.files.push_back(std::move(file));
  batch.parts = batch.parts | part;
  batch.names += (batch.names.empty() ? "" : ", ") + name;
}

void GameSavePolicy::OnWritten(GameSaveType parts, bool succeeded) {
  _writing.erase(_writing.find(parts));
  _hasFailed = !succeeded;
  if (!succeeded) Queue(parts);
  // It held everything that was queued, so whatever moved from the keys is in the files now.
  if (succeeded) ReleaseKeys();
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
