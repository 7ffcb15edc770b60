/*
 * Runs the energy timer without ticking: it stores when the current period began and works out the
 * time left whenever energy changes. A finished period or a time skip goes through Restore, and
 * every path ends in OnEnergyChanged, which settles the start time, saves and fires
 * StartChargingMessage.
 */
#include "merge/model/player/energy_service.h"

#include <algorithm>

#include "merge/model/configs/configs_service.h"
#include "merge/model/player/user_service_model.h"
#include "merge/model/saves/game_save_service.h"
#include "platform/core/time.h"

namespace paws::merge {
namespace {

constexpr int64_t kNotRestoring = UserServiceModel::kNotRestoring;

}  // namespace

void EnergyService::Introduce(Injector& inject) {
  inject(_configsService, _saveService, _messageBus, _user);
}

void EnergyService::Initialize() {
  _messageBus->AddListener<LoadedGameMessage>(this, &EnergyService::OnGameLoaded);
  _messageBus->AddListener<EnergyRestoredMessage>(this, &EnergyService::OnEnergyRestored);
  _messageBus->AddListener(this, &EnergyService::OnSkipTime);
}

void EnergyService::Dispose() {
  _messageBus->RemoveListener<LoadedGameMessage>(this, &EnergyService::OnGameLoaded);
  _messageBus->RemoveListener<EnergyRestoredMessage>(this, &EnergyService::OnEnergyRestored);
  _messageBus->RemoveListener(this, &EnergyService::OnSkipTime);
  _user->energy.Unsubscribe(this, &EnergyService::OnEnergyChanged);
}

void EnergyService::OnGameLoaded() {
  // Subscribing waits for the loaded game, so values set during loading do not reach the handler.
  _user->energy.Subscribe(this, &EnergyService::OnEnergyChanged, true);
}

void EnergyService::OnEnergyChanged() {
  const GameConfig& config = _configsService->GetGameConfig();
  const int64_t now = Clock::UnixSeconds();
  // Taken and cleared together, so the leftover shortens one period only.
  const int skipped = std::exchange(_skipSeconds, 0);
  int64_t& start = _user->energyRestoringStartTime;
  if (_user->energy.Value() >= config.energyCap) {
    start = kNotRestoring;
  } else {
    // A start in the future means that the clock was set back.
    start = start == kNotRestoring ? now : std::min(start, now) - skipped;
  }
  _saveService->Save(GameSaveType::User);
  _messageBus->Fire(StartChargingMessage{
      .remainingTime = start == kNotRestoring
                           ? kNotRestoring
                           : std::max<int64_t>(start + config.energyRestoreTime - now, 0)});
}

void EnergyService::OnEnergyRestored() {
  // Cleared before Restore, so that the next period starts from now and not from the finished one.
  _user->energyRestoringStartTime = kNotRestoring;
  Restore(1);
}

void EnergyService::OnSkipTime(const SkipTimeMessage& message) {
  if (_user->energyRestoringStartTime == kNotRestoring) return;
  const int period = _configsService->GetGameConfig().energyRestoreTime;
  // With a period of 120, a skip of 300 gives 2 points and leaves 60 seconds. The leftover must be
  // set before Restore, which leads to the handler that uses it.
  _skipSeconds = message.seconds % period;
  Restore(message.seconds / period);
}

void EnergyService::Restore(int points) {
  const int energy = _user->energy.Value();
  const int cap = _configsService->GetGameConfig().energyCap;
  // Energy already above the cap is kept: 120 against a cap of 100 stays 120.
  const int restored = std::clamp(Saturate(int64_t{energy} + points), 0, std::max(cap, energy));
  if (restored == energy) {
    // A skip shorter than one period adds no point, yet its leftover must still be applied and the
    // display told.
    OnEnergyChanged();
  } else {
    _user->energy.SetValue(restored);
  }
}

}  // namespace paws::merge
