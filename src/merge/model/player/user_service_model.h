#pragma once

#include <cstdint>
#include <string>

#include "framework/bindable.h"
#include "merge/model/saves/records.h"

namespace paws::merge {

/// The player's state in the puzzle. Whoever changes it asks for the save.
struct UserServiceModel {
  static constexpr int64_t kNotRestoring = -1;

  void Set(const UserData& data);
  UserData GetData() const;

  Bindable<std::string> name;
  Bindable<int> energy;
  /// Coins.
  Bindable<int> softCurrency;
  /// Gems.
  Bindable<int> hardCurrency;
  Bindable<int> splitters;
  /// From 1.
  Bindable<int> level;
  /// Gathered within the current level.
  Bindable<int> experience;
  /// Unix seconds at which the next point of energy began to restore, or `kNotRestoring`.
  int64_t energyRestoringStartTime = 0;
};

}  // namespace paws::merge
