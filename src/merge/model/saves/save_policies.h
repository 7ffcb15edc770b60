#pragma once

#include <mutex>
#include <set>

#include "framework/helpers/app_events_listener.h"
#include "framework/messages/message_bus.h"
#include "merge/model/saves/game_save_service.h"
#include "platform/storage/files.h"

namespace paws::merge {

class GameServiceModel;
class IConfigProcessor;
class IConfigsService;
class IElementsStockService;
class IEvolutionsService;
class IInventoryService;
class ISerializeStrategy;
struct UserServiceModel;

/// What the policies share: a queue of requests, its writing, and the write of everything at quit.
///
/// Nothing is written until the game has loaded, so a half-built model never replaces a good file;
/// until then the start-up worker and the main thread may both add to the queue. Writes run in
/// order on that same worker, which is how a later load, and the quit, come to wait for them. The
/// files of one write are replaced together, so a gain that moved from one part to another is
/// never lost, nor saved twice.
///
/// A flush, the write when the puzzle is left or the game quits, and every write after one that
/// failed go instead, at once, in one step with the key-value store (`Prefs::SaveWith`), which
/// keeps them if they fail and tries them again with each of its own writes.
class GameSavePolicy : public Tracked,
                       public IGameSaveService,
                       public IAppQuitHandler,
                       public IInitializable,
                       public IDisposable {
 public:
  using Interfaces = TypeList<IGameSaveService, IAppQuitHandler>;
  void Introduce(Injector& inject);
  void Initialize() override;
  /// Writes what is still queued.
  void Dispose() override;
  void OnApplicationQuit() override;
  bool Flush() override;
  /// As `Save`, where a policy writes no sooner than that.
  void SaveSoon(GameSaveType saveType) override { Save(saveType); }

 protected:
  /// From any thread.
  void Queue(GameSaveType saveType);
  /// Takes every queued record as it is now, in one write. If it fails, all of it is queued again.
  void TrySave();
  /// The same for the parts named, queued or not.
  void TrySave(GameSaveType saveType);
  bool IsWriting() const { return !_writing.empty(); }

 private:
  /// The files of one write, and the parts they hold.
  struct Batch {
    GameSaveType requested;
    GameSaveType parts{};
    std::vector<FileBytes> files;
    std::string names;
    /// False when a part could not be written because its file could not be read.
    bool isComplete = true;
  };
  GameSaveType TakeQueue();
  Batch MakeBatch(GameSaveType saveType);
  template <class Build>
  void Add(Batch& batch, GameSaveType part, Build build);
  /// Writes in one step with the key-value store, now. True if every part is on disk.
  bool SaveTogether(GameSaveType saveType);
  bool SaveTogether(Batch& batch);
  void OnWritten(GameSaveType parts, bool succeeded);

  std::mutex _queueMutex;
  std::set<GameSaveType> _saveQueue;
  /// The parts of each write under way, as flags.
  std::multiset<GameSaveType> _writing;
  /// The last write failed.
  bool _hasFailed = false;
  bool _isDisposed = false;

  IConfigProcessor* _configProcessor = nullptr;
  IEvolutionsService* _evolutionsService = nullptr;
  GameServiceModel* _game = nullptr;
  IInventoryService* _inventoryService = nullptr;
  IElementsStockService* _stockService = nullptr;
  UserServiceModel* _user = nullptr;
  ISerializeStrategy* _serializeStrategy = nullptr;
};

/// Collects requests, and writes them once the game has loaded and then every save interval.
class GameSaveEveryIntervalService final : public GameSavePolicy, public IUpdatable {
 public:
  void Introduce(Injector& inject);
  void Initialize() override;
  void Dispose() override;
  void Update() override;

  void Save(GameSaveType saveType) override { Queue(saveType); }
  /// Written at this frame's update, with whatever else the frame queued.
  void SaveSoon(GameSaveType saveType) override;

 private:
  void OnGameLoaded();

  IConfigsService* _configsService = nullptr;
  IMessageBus* _messageBus = nullptr;
  bool _canSave = false;
  /// A purchase waits: the next update writes without waiting for the interval.
  bool _isDue = false;
  // Real seconds.
  float _time = 0;
  float _interval = 0;
};

/// Writes each request at once.
class GameSaveOnEveryActionService final : public GameSavePolicy {
 public:
  void Save(GameSaveType saveType) override;
};

/// Writes at quit, and when asked for everything.
class GameSaveOnQuitService final : public GameSavePolicy {
 public:
  void Save(GameSaveType saveType) override;
};

}  // namespace paws::merge
