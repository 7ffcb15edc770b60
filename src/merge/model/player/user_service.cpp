/*
 * Fills the user model, either with a new player's starting values from the game config or with a
 * loaded record. Both paths end in the model's Set; only creation asks for a save.
 */
#include "merge/model/player/user_service.h"

#include <algorithm>

#include "merge/model/configs/configs_service.h"
#include "merge/model/saves/game_save_service.h"
#include "platform/core/log.h"
#include "platform/core/random.h"

namespace paws::merge {
namespace {

constexpr int kUserNumbers = 65535;

}  // namespace

void UserService::Introduce(Injector& inject) { inject(_configsService, _saveService, _model); }

void UserService::CreateUser() {
  const GameConfig& config = _configsService->GetGameConfig();
  // Experience and the restoration start are not named here, so they take the defaults of
  // UserData.
  _model->Set({.name = fmt::format("User{}", Random::Range(0, kUserNumbers)),
               .energy = config.energyCap,
               .softCurrency = config.initialSoftCurrency,
               .hardCurrency = config.initialHardCurrency,
               .splitters = config.initialSplittersCount,
               .level = 1});
  _saveService->Save(GameSaveType::User);
}

void UserService::SetupUser(UserData userData) {
  // With a last level of 30, a saved 0 becomes 1 and 35 becomes 30. UserProgressService looks up
  // its table by this level.
  const int level = std::clamp(userData.level, 1, _configsService->LastLevel());
  if (level != userData.level) {
    Log::Error("The level {} in {} is outside the level-up table; it becomes {}.", userData.level,
               SavesHelper::GetFileNameWithExtension<UserData>(), level);
    userData.level = level;
  }
  _model->Set(userData);
}

}  // namespace paws::merge
