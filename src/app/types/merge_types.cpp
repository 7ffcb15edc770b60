/*
 * Registers the merge game's configs and its GameRoot, and defines its messages, before the
 * board's types are added.
 */
#include "app/types/types.h"
#include "merge/model/configs/game_configs.h"
#include "merge/model/messages.h"
#include "merge/model/startup/game_root.h"
#include "platform/content/type_registry.h"

namespace paws {

void RegisterMergeTypes() {
  using namespace merge;
  // The messages are listed in the merge model, so a new one is added there and not here.
  DefineMessages();
  TypeRegistry::Add<ElementConfig, EvolutionData, SchemeObject>();
  TypeRegistry::Add<ConfigsContainer, GameConfig, LevelConfig, LevelUpConfig, InventoryConfig>();
  TypeRegistry::Add<GameIconsConfig, HintsConfig, GameRoot>();
}

}  // namespace paws
