/*
 * Builds one row per evolution chain when the component is created: it filters the level's chains
 * by kind, copies the row template under this object, writes the chain's name and adds a picture
 * for each element in chain order.
 */
#include "shell/menu/chain_gallery.h"

#include <algorithm>

#include "merge/model/configs/game_configs.h"
#include "platform/content/schema.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace paws::shell {

void ChainGallery::Describe(Schema<ChainGallery>& schema) {
  schema.Field("level", &ChainGallery::_level).Required();
  schema.Field("generators", &ChainGallery::_generators);
  schema.Field("row", &ChainGallery::_row).Required();
  schema.Field("step", &ChainGallery::_step).Required();
}

void ChainGallery::OnCreated() {
  const auto isGenerator = [](const merge::ElementConfig* element) {
    return element->Type() == merge::ElementType::Generator;
  };
  for (const merge::EvolutionData* evolution : _level->evolutionsScheme->Evolution()) {
    if (evolution->chain.size() < 2) continue;  // a decoration
    // A single generator anywhere makes the whole chain a generator chain. With the flag false,
    // only chains without one pass, so no chain fits both settings.
    if (std::ranges::any_of(evolution->chain, isGenerator) != _generators) continue;
    const SceneObject& row = _row.Instantiate(&Object());
    const Ref<SceneObject> name = row.Find("Name");
    name->Require<Text>().SetText(evolution->name);
    for (const merge::ElementConfig* element : evolution->chain) {
      _step.Instantiate<Image>(row.Find("Steps")).SetSprite(element->CommonSettings().icon);
    }
  }
}

}  // namespace paws::shell
