#pragma once

#include <array>

#include "framework/di/di_container.h"
#include "merge/model/messages.h"

namespace paws {
class IMessageBus;
}

namespace paws::merge {

class IConfigsService;
class IFieldElementPresenter;
struct FieldLogicModel;

class IHintsManager {
 public:
  virtual ~IHintsManager() = default;

  /// Hints may run, and none is showing.
  virtual bool Available() const = 0;
};

/// While the player idles, now and then animates two elements that could be merged.
class HintsManager final : public IHintsManager,
                           public IInitializable,
                           public IUpdatable,
                           public IDisposable {
 public:
  using Interfaces = TypeList<IHintsManager>;

  void Introduce(Injector& inject);
  void Initialize() override;
  void Update() override;
  void Dispose() override;

  bool Available() const override { return _active && !_animationInProcess; }

 private:
  void OnLoaded(const LoadedGameMessage& /*message*/) { _active = true; }
  void OnActivate(const ActivateHintsMessage& message);
  void OnReset(const ResetHintsMessage& message);

  void FindCandidates();
  void ShowHint(const FieldElement& first, const FieldElement& second);
  bool HasHintEnded() const;
  void ResetHint();

  IMessageBus* _messageBus = nullptr;
  FieldLogicModel* _field = nullptr;
  IConfigsService* _configsService = nullptr;
  /// Scaled seconds counted towards the next search.
  float _time = 0;
  bool _active = false;
  bool _animationInProcess = false;
  std::array<Ref<IFieldElementPresenter>, 2> _candidates;
};

}  // namespace paws::merge
