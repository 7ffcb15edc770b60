#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace paws {
class Sprite;
}  // namespace paws

namespace paws::clinic {

/// One nurse for hire.
struct NurseSettings {
  static void Describe(Schema<NurseSettings>& schema);
  bool EnoughMoney() const;

  int price = 0;
  std::string title;
  const Sprite* preview = nullptr;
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
