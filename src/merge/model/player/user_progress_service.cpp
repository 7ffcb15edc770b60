#include "merge/model/player/user_progress_service.h"

#include "merge/model/configs/configs_service.h"
#include "merge/model/messages.h"
#include "merge/model/player/user_service_model.h"
#include "merge/model/saves/game_save_service.h"

namespace paws::merge {

void UserProgressService::Introduce(Injector& inject) {
  inject(_configsService, _messageBus, _saveService, _user);
}

void UserProgressService::Initialize() {
  _messageBus->AddListener<LevelUpMessage>(this, &UserProgressService::OnLevelUp);
}

void UserProgressService::Dispose() {
  _messageBus->RemoveListener<LevelUpMessage>(this, &UserProgressService::OnLevelUp);
}

int UserProgressService::GetCurrentLevelMaxExp() const {
  return _configsService->GetLevelUpData(_user->level.Value()).experience;
}

bool UserProgressService::CanLevelUp() const {
  return _user->level.Value() < _configsService->LastLevel() &&
         _user->experience.Value() >= GetCurrentLevelMaxExp();
}

const std::vector<const ElementConfig*>& UserProgressService::GetLevelUpPrizes() const {
  return _configsService->GetLevelUpData(_user->level.Value()).bonuses;
}

void UserProgressService::OnLevelUp() {
  if (!CanLevelUp()) return;
  const int leftover = _user->experience.Value() - GetCurrentLevelMaxExp();
  _user->level.SetValue(_user->level.Value() + 1);
  _user->experience.SetValueSilently(leftover);  // the display redraws from the message instead
  _saveService->Save(GameSaveType::User);
  // The window hands the prizes out at once, into the stock.
  _messageBus->Fire(LevelUpdatedMessage{.nextLevelExp = GetCurrentLevelMaxExp()});
  // Prizes, which the player cannot simply win again: written now, with the level.
  _saveService->Flush();
}

}  // namespace paws::merge
