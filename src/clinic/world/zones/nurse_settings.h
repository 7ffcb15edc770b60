#pragma once

#include <string>
#include <vector>

#include "platform/render/sprite.h"
#include "platform/scene/component.h"

namespace paws::clinic {

/// One nurse for hire.
struct NurseSettings {
  static void Describe(Schema<NurseSettings>& schema);
  bool EnoughMoney() const;

  int price = 0;
  std::string title;
  Sprite preview;
};

/// A room's nurses, in hiring order.
struct NurseZoneSettings {
  static void Describe(Schema<NurseZoneSettings>& schema);
  /// Null once all are hired.
  const NurseSettings* GetNextNurseSettings() const;

  std::vector<NurseSettings> nurseSettings;
  int openedNurses = 0;
};

}  // namespace paws::clinic
