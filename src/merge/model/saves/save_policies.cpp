/*
 * Writes the changed parts of the game to disk, at moments that each policy chooses in its own
 * way. Requests gather in a locked queue as flags; TrySave takes them, builds the files from the
 * live models and normally hands them to the worker, while Flush, Dispose and quit wait for the
 * worker and write at once through SaveTogether. Parts whose write failed return to the queue and
 * set a flag that sends the next write the direct way.
 */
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
  Workers::Finish();
  // The queue is taken after the worker has finished, so that parts put back by a failed write are
  // included.
  if (_game->isLoaded && !_isDisposed) SaveTogether(TakeQueue());
  _isDisposed = true;
}

void GameSavePolicy::OnApplicationQuit() {
  if (!_game->isLoaded || _isDisposed) return;
  Workers::Finish();
  SaveTogether(GameSaveType::All);
}

bool GameSavePolicy::Flush() {
  if (!_game->isLoaded || _isDisposed) return false;
  Workers::Finish();
  return SaveTogether(TakeQueue());
}

void GameSavePolicy::Queue(GameSaveType saveType) {
  const std::scoped_lock lock(_queueMutex);
  _saveQueue.insert(saveType);
}

GameSaveType GameSavePolicy::TakeQueue() {
  const std::scoped_lock lock(_queueMutex);
  GameSaveType parts{};
  // The set is emptied under the lock and its flags joined: Field (1) and User (4) give 5, and an
  // empty queue gives 0, which TrySave takes as nothing to do.
  for (const GameSaveType saveType : std::exchange(_saveQueue, {})) parts = parts | saveType;
  return parts;
}

void GameSavePolicy::TrySave() {
  if (!_game->isLoaded || _isDisposed) return;
  if (const GameSaveType queued = TakeQueue(); queued != GameSaveType{}) TrySave(queued);
}

void GameSavePolicy::TrySave(GameSaveType saveType) {
  // Once something waits, a write on the worker could land before or after it.
  if (_hasFailed || Prefs::IsWaitingFor(IGameSaveService::kPartner)) {
    Workers::Finish();
    SaveTogether(saveType);
    return;
  }
  Batch batch = MakeBatch(saveType);
  // An incomplete batch takes the direct way, since only SaveWith is told that a part is absent.
  if (!batch.isComplete) {
    SaveTogether(batch);
    return;
  }
  if (batch.files.empty()) return;
  _writing.insert(batch.parts);
  // The callback may run after this policy is gone, so it tests the Ref before using it; the error
  // is logged either way.
  const Ref<GameSavePolicy> self = this;
  _serializeStrategy->Save(std::move(batch.files), [self, parts = batch.parts, names = batch.names](
                                                       const std::exception_ptr& error) {
    if (error) LogFailedWrite(names, error);
    if (self) self->OnWritten(parts, !error);
  });
}

bool GameSavePolicy::SaveTogether(GameSaveType saveType) {
  Batch batch = MakeBatch(saveType);
  return SaveTogether(batch);
}

bool GameSavePolicy::SaveTogether(Batch& batch) {
  // With nothing to write, the keys tied to the puzzle can still go: it holds them already.
  const bool isWritten =
      (batch.files.empty() && batch.isComplete && !Prefs::IsWaitingFor(kPartner)) ||
      Prefs::SaveWith(kPartner, std::move(batch.files), batch.isComplete);
  if (!isWritten) Log::Error("Could not save {} yet: it waits to be tried again", batch.names);
  _hasFailed = !isWritten;
  if (!isWritten) Queue(batch.parts);
  // If Field is written but User's file was left alone, the failure flag is cleared, yet the
  // answer is false and User is still queued by Add.
  return isWritten && batch.isComplete;
}

GameSavePolicy::Batch GameSavePolicy::MakeBatch(GameSaveType saveType) {
  using enum GameSaveType;
  Batch batch{.requested = saveType};
  Add(batch, Field, [this] { return _configProcessor->BuildLevel(); });
  Add(batch, User, [this] { return _user->GetData(); });
  Add(batch, Inventory, [this] { return _inventoryService->GetData(); });
  Add(batch, Stock, [this] { return _stockService->GetData(); });
  Add(batch, EvolutionsProgress, [this] { return _evolutionsService->GetData(); });
  return batch;
}

template <class Build>
void GameSavePolicy::Add(Batch& batch, GameSaveType part, Build build) {
  if (!Has(batch.requested, part)) return;
  const std::string name = SavesHelper::GetFileNameWithExtension<std::invoke_result_t<Build>>();
  FileBytes file = _serializeStrategy->ToFile(build());
  // Such a file would hold every later write back, so it waits alone, and counts as not saved.
  if (Files::IsLeftAlone(file.path)) {
    Log::Error("Could not save {}: it could not be read, so it is left alone", name);
    Queue(part);
    batch.isComplete = false;
    return;
  }
  batch.files.push_back(std::move(file));
  batch.parts = batch.parts | part;
  batch.names += (batch.names.empty() ? "" : ", ") + name;
}

void GameSavePolicy::OnWritten(GameSaveType parts, bool succeeded) {
  // Erases one entry through its iterator: erasing by value would also drop an equal write still
  // under way.
  _writing.erase(_writing.find(parts));
  if (succeeded) return;
  _hasFailed = true;
  Queue(parts);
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
  // Takes at once what was queued during loading, without waiting for the first interval.
  TrySave();
}

void GameSaveEveryIntervalService::SaveSoon(GameSaveType saveType) {
  Queue(saveType);
  _isDue = true;
}

void GameSaveEveryIntervalService::Update() {
  if (!_canSave) return;
  _time += Time::RealDelta();
  // While a write is under way the time keeps adding up and the due flag stays set. With an
  // interval of 5, a write that ends at 7 is followed by the next one at that update.
  if ((_time < _interval && !_isDue) || IsWriting()) return;
  _time = 0;
  _isDue = false;
  TrySave();
}

void GameSaveOnEveryActionService::Save(GameSaveType saveType) {
  Queue(saveType);
  // Before the game has loaded this returns at once, and the request stays queued for a later
  // call.
  TrySave();
}

void GameSaveOnQuitService::Save(GameSaveType saveType) {
  // A single part is neither queued nor written here; the quit handler builds all parts anyway.
  if (saveType != GameSaveType::All) {
    Log::Info("This save strategy works only on application quit.");
    return;
  }
  Queue(saveType);
  TrySave();
}

}  // namespace paws::merge
