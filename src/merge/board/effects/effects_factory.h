#pragma once

#include <memory>

#include "merge/board/effects/effects_manager.h"

namespace paws::merge {

class IEffectsFactory {
 public:
  virtual ~IEffectsFactory() = default;

  /// Makes and starts an effect. `target` is an element's presenter for an effect with presenter,
  /// and a transform for any other.
  template <class Effect, class Target>
  void CreateEffect(Target& target, const MoveEffectParameters& parameters = {},
                    Delegate<> finished = {}) {
    auto effect = std::make_unique<Effect>();
    effect->Setup(target, parameters, std::move(finished));
    Manager().AddEffect(std::move(effect));
  }

 private:
  virtual IEffectsManager& Manager() const = 0;
};

class EffectsFactory final : public IEffectsFactory {
 public:
  using Interfaces = TypeList<IEffectsFactory>;

  void Introduce(Injector& inject) { inject(_effectsManager); }

 private:
  IEffectsManager& Manager() const override { return *_effectsManager; }

  IEffectsManager* _effectsManager = nullptr;
};

}  // namespace paws::merge
