#pragma once

// What the tests of the clinic's panels share.

#include "clinic/world/level/level.h"
#include "clinic/world/level/level_controller.h"
#include "clinic/world/running_clinic.h"
#include "clinic/world/zones/zone.h"
#include "platform/storage/prefs.h"

namespace paws::clinic::panel_play {

inline Zone& Room(int index) { return *LevelController::CurrentLevel()->Zones().at(index); }

/// Taps a button, and waits for what it opens to come to rest.
inline void Open(Driver& player, const Target& button) {
  player.TapWhenReady(button);
  player.Wait(1);
}

}  // namespace paws::clinic::panel_play
