/*
 * Copies the player's state between the saved record and the observable model, in both directions.
 * A new field must be added to both functions, or it is lost on loading or on saving.
 */
#include "merge/model/player/user_service_model.h"

namespace paws::merge {

// Fields are set one at a time, so a subscriber told of an early one can still see old values in
// the later ones.
void UserServiceModel::Set(const UserData& data) {
  name.SetValue(data.name);
  energy.SetValue(data.energy);
  softCurrency.SetValue(data.softCurrency);
  hardCurrency.SetValue(data.hardCurrency);
  splitters.SetValue(data.splitters);
  level.SetValue(data.level);
  experience.SetValue(data.experience);
  energyRestoringStartTime = data.energyRestoringStartTime;
}

UserData UserServiceModel::GetData() const {
  return {.name = name.Value(),
          .energy = energy.Value(),
          .softCurrency = softCurrency.Value(),
          .hardCurrency = hardCurrency.Value(),
          .splitters = splitters.Value(),
          .level = level.Value(),
          .experience = experience.Value(),
          .energyRestoringStartTime = energyRestoringStartTime};
}

}  // namespace paws::merge
