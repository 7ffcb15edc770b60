#pragma once

// What the tests of the clinic's panels share.

#include <string>
#include <string_view>

#include "clinic/world/level/level.h"
#include "clinic/world/level/level_controller.h"
#include "clinic/world/money/currencies_controller.h"
#include "clinic/world/zones/zone.h"
#include "drive/clinic_shortcuts.h"
#include "platform/scene/scenes.h"
#include "platform/storage/prefs.h"
#include "platform/ui/text.h"
#include "support/installation.h"

namespace paws::clinic::panel_play {

inline int Money() { return CurrenciesController::Get(CurrencyType::Money); }
inline void SetMoney(int amount) { CurrenciesController::Set(CurrencyType::Money, amount); }
inline Zone& Room(int index) { return *LevelController::CurrentLevel()->Zones().at(index); }

inline std::string TextAt(std::string_view path) {
  return Ref<SceneObject>(Scenes::FindObject(path))->Require<Text>().GetText();
}
inline bool IsShown(const Target& target) { return target.Find() != nullptr; }

/// Taps a button, and waits for what it opens to come to rest.
inline void Open(Driver& player, const Target& button) {
  player.TapWhenReady(button);
  player.Wait(1);
}

}  // namespace paws::clinic::panel_play
