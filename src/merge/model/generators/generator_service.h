#pragma once

#include "merge/model/messages.h"

namespace paws::merge {

class ICurrencyService;
class IGameSaveService;
struct FieldLogicModel;

/// What the player can do about a generator's waits. Each does nothing when there is no such wait.
class IGeneratorsService {
 public:
  virtual ~IGeneratorsService() = default;

  /// Starts the opening, unless another generator is opening.
  virtual void TryOpen(const FieldElementPtr& generator) = 0;
  /// For a price.
  virtual void TrySkipOpening(const FieldElementPtr& generator) = 0;
  /// For a price.
  virtual void TrySkipCharging(const FieldElementPtr& generator) = 0;
  /// Free, as the reward of an advertisement.
  virtual void TrySkipChargingWatchAd(const FieldElementPtr& generator) = 0;
};

/// Keeps the list of the board's generators, and counts their waits down in real time.
class GeneratorService final : public IGeneratorsService,
                               public IInitializable,
                               public IUpdatable,
                               public IDisposable {
 public:
  using Interfaces = TypeList<IGeneratorsService>;
  void Introduce(Injector& inject);
  void Initialize() override;
  void Update() override;
  void Dispose() override;

  void TryOpen(const FieldElementPtr& generator) override;
  void TrySkipOpening(const FieldElementPtr& generator) override;
  void TrySkipCharging(const FieldElementPtr& generator) override;
  void TrySkipChargingWatchAd(const FieldElementPtr& generator) override;

 private:
  void OnGameLoaded();
  void OnRemove(const RemoveElementMessage& message) { Forget(message.removeAtPoint); }
  void OnMerge(const MergeElementsMessage& message) { CheckNewElement(message.newElement); }
  void OnSplit(const SplitElementMessage& message);
  void OnCreate(const CreateElementMessage& message) { CheckNewElement(message.newElement); }
  void OnSkipTime(const SkipTimeMessage& message);

  void CheckNewElement(const FieldElementPtr& element);
  void Track(const FieldElementPtr& generator);
  void Forget(GridPoint point);
  void CountDownCharge(FieldElement& generator);
  void SkipCharging(const FieldElementPtr& generator);
  void FinishOpening(const FieldElementPtr& generator);

  ICurrencyService* _currencyService = nullptr;
  FieldLogicModel* _field = nullptr;
  IMessageBus* _messageBus = nullptr;
  IGameSaveService* _saveService = nullptr;
};

}  // namespace paws::merge
