#include "merge/board/effects/effects_manager.h"

namespace paws::merge {

void EffectsManager::AddEffect(std::unique_ptr<IEffect> effect) {
  _effectControllers.emplace_back(std::move(effect))->Start();
}

void EffectsManager::Update() {
  // By index, since a finished callback may add effects.
  for (size_t next = 0; next < _effectControllers.size();) _effectControllers[next++]->Update();
  std::erase_if(_effectControllers, [](const auto& effect) { return !effect->Started(); });
}

}  // namespace paws::merge
