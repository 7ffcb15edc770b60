#pragma once

#include "clinic/world/money/currencies_controller.h"
#include "clinic/world/player/player_behavior.h"
#include "drive/clinic_shortcuts.h"
#include "support/installation.h"
#include "support/lookup.h"

namespace paws::clinic {

using test::IsShown;
using test::Named;
using test::TextAt;

inline int Money() { return CurrenciesController::Get(CurrencyType::Money); }
inline void SetMoney(int amount) { CurrenciesController::Set(CurrencyType::Money, amount); }
inline PlayerBehavior& Vet() { return *PlayerBehavior::GetBehavior(); }

/// The real game, just booted in the test's own process.
class ClinicTest : public testing::Test {
 protected:
  /// Puts the player there without the walk, and lets the triggers notice.
  void StandAt(Vec3 position) {
    Vet().LevelStart(position);
    player.Wait(0.1);
  }
  void StandAt(const SceneObject& place) { StandAt(place.GetTransform().Position()); }
  void StandAside() { StandAt(Named("SpawnPoint")); }

  test::Installation game;
  Driver player{game.options};
};

/// The clinic past its tutorial, with patients and customers coming.
class RunningClinic : public ClinicTest {
 protected:
  RunningClinic() { EnterClinic(player); }
};

}  // namespace paws::clinic
