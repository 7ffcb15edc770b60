#pragma once

#include <memory>
#include <vector>

#include "framework/di/di_container.h"
#include "merge/board/effects/effect.h"

namespace paws::merge {

class IEffectsManager {
 public:
  virtual ~IEffectsManager() = default;

  /// Starts the effect at once, and keeps it until it has ended.
  virtual void AddEffect(std::unique_ptr<IEffect> effect) = 0;
  virtual int EffectCount() const = 0;
};

/// Drives the running effects, in the order they were added.
class EffectsManager final : public IEffectsManager, public IUpdatable {
 public:
  using Interfaces = TypeList<IEffectsManager>;

  void AddEffect(std::unique_ptr<IEffect> effect) override;
  int EffectCount() const override { return static_cast<int>(_effectControllers.size()); }
  void Update() override;

 private:
  std::vector<std::unique_ptr<IEffect>> _effectControllers;
};

}  // namespace paws::merge
