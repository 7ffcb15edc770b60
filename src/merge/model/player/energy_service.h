#pragma once

#include "merge/model/messages.h"

namespace paws::merge {

class IConfigsService;
class IGameSaveService;
struct UserServiceModel;

class IEnergyService {
 public:
  virtual ~IEnergyService() = default;
};

/// Keeps the start of the running restoration period, and tells the display how long that has left.
/// The display counts it down and reports the end, which adds the point.
class EnergyService final : public IEnergyService, public IInitializable, public IDisposable {
 public:
  using Interfaces = TypeList<IEnergyService>;
  void Introduce(Injector& inject);
  void Initialize() override;
  void Dispose() override;

 private:
  void OnGameLoaded();
  void OnEnergyChanged();
  void OnEnergyRestored();
  void OnSkipTime(const SkipTimeMessage& message);
  void Restore(int points);

  IConfigsService* _configsService = nullptr;
  IGameSaveService* _saveService = nullptr;
  IMessageBus* _messageBus = nullptr;
  UserServiceModel* _user = nullptr;
  /// What a time skip left over after its whole periods, until it is taken off the running one.
  int _skipSeconds = 0;
};

}  // namespace paws::merge
