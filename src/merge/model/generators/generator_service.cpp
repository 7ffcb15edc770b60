/*
 * Runs the waits of the board's generators. Messages about loaded, created, merged, split and
 * removed elements keep allGenerators current, and Update counts the listed ones down by the real
 * time passed. One generator at a time holds the openingGenerator slot, which TryOpen and Track
 * fill, and which FinishOpening, Forget and a fresh load empty. The arithmetic is left to the
 * timing functions; this class adds payment, saving and the messages that tell others of a change.
 */
#include "merge/model/generators/generator_service.h"

#include <algorithm>
#include <ranges>

#include "merge/board/field/field_logic_model.h"
#include "merge/model/generators/generator_timing.h"
#include "merge/model/player/currency_service.h"
#include "merge/model/saves/game_save_service.h"
#include "platform/core/log.h"
#include "platform/core/reversed.h"
#include "platform/core/time.h"

namespace paws::merge {
namespace {

namespace Timing = FieldGeneratorElementExtensions;

void CountDown(Bindable<float>& seconds) { seconds.SetValue(seconds.Value() - Time::RealDelta()); }

}  // namespace

void GeneratorService::Introduce(Injector& inject) {
  inject(_currencyService, _field, _messageBus, _saveService);
}

void GeneratorService::Initialize() {
  _messageBus->AddListener<LoadedGameMessage>(this, &GeneratorService::OnGameLoaded);
  _messageBus->AddListener(this, &GeneratorService::OnRemove);
  _messageBus->AddListener(this, &GeneratorService::OnMerge);
  _messageBus->AddListener(this, &GeneratorService::OnSplit);
  _messageBus->AddListener(this, &GeneratorService::OnCreate);
  _messageBus->AddListener(this, &GeneratorService::OnSkipTime);
}

void GeneratorService::Dispose() {
  _messageBus->RemoveListener<LoadedGameMessage>(this, &GeneratorService::OnGameLoaded);
  _messageBus->RemoveListener(this, &GeneratorService::OnRemove);
  _messageBus->RemoveListener(this, &GeneratorService::OnMerge);
  _messageBus->RemoveListener(this, &GeneratorService::OnSplit);
  _messageBus->RemoveListener(this, &GeneratorService::OnCreate);
  _messageBus->RemoveListener(this, &GeneratorService::OnSkipTime);
}

void GeneratorService::Update() {
  const auto& generators = _field->allGenerators;
  // Runs backwards, so that erasing the current entry or a later one shifts none still to come; an
  // entry appended meanwhile waits for the next update.
  for (size_t i = generators.size(); i-- > 0;) {
    if (i >= generators.size()) continue;  // a listener removed some
    // A reference of its own keeps the generator alive if a listener has it removed.
    const FieldElementPtr generator = generators[i];
    if (generator->generatorParameters->Charging()) {
      CountDownCharge(*generator);
    } else if (generator->IsOpening()) {
      Bindable<float>& remainingTime = generator->generatorOpenParameters->remainingTime;
      CountDown(remainingTime);
      if (remainingTime.Value() <= 0) FinishOpening(generator);
    }
  }
}

void GeneratorService::CountDownCharge(FieldElement& generator) {
  GeneratorParameters& state = *generator.generatorParameters;
  // Stops once it is at or below 0, so a stocked generator does not announce ever lower values.
  if (state.minDropChargeTime.Value() > 0) CountDown(state.minDropChargeTime);
  state.remainChargeTime -= Time::RealDelta();
  // A finished period adds one charge, and the next period starts from now. At full stock Gather
  // stops the charging, and Update no longer comes here for this generator.
  if (state.remainChargeTime <= 0) Timing::ChargeGenerator(generator, 1);
  // This can hold for many updates in a row, while a stocked generator goes on charging, so the
  // message repeats.
  if (state.minDropChargeTime.Value() <= 0) {
    _messageBus->Fire(GeneratorRestoredMessage{.generatorPoint = generator.Point()});
  }
}

void GeneratorService::TryOpen(const FieldElementPtr& generator) {
  if (_field->openingGenerator) {
    Log::Info("Another generator is already opening.");
    return;
  }
  auto& opening = generator->generatorOpenParameters;
  if (!opening || opening->IsOpening()) return;
  opening->startOpeningTime = Clock::UnixSeconds();
  opening->remainingTime.SetValue(
      static_cast<float>(generator->Config().GeneratorSettings().openTime));
  _field->openingGenerator = generator;
  _saveService->Save(GameSaveType::Field);
  _messageBus->Fire(GeneratorOpenStartMessage{.generatorPoint = generator->Point()});
}

void GeneratorService::TrySkipOpening(const FieldElementPtr& generator) {
  // TryPay comes last, so an open generator costs nothing. One whose opening has not begun
  // qualifies too.
  if (generator->generatorOpenParameters &&
      _currencyService->TryPay(generator->Config().GeneratorSettings().skipOpenCostSettings)) {
    FinishOpening(generator);
  }
}

void GeneratorService::FinishOpening(const FieldElementPtr& generator) {
  // Announced before the reset, which destroys remainingTime along with its holder.
  generator->generatorOpenParameters->remainingTime.SetValue(0);
  generator->generatorOpenParameters.reset();
  // Compared first, since a generator that never held the slot can be finished too, by paying
  // before its opening starts.
  if (_field->openingGenerator == generator) _field->openingGenerator = nullptr;
  _saveService->Save(GameSaveType::Field);
  _messageBus->Fire(GeneratorOpenedMessage{.generatorPoint = generator->Point()});
}

void GeneratorService::TrySkipCharging(const FieldElementPtr& generator) {
  if (generator->IsEmptyGenerator() &&
      _currencyService->TryPay(generator->Config().GeneratorSettings().skipChargeCostSettings)) {
    SkipCharging(generator);
  }
}

void GeneratorService::TrySkipChargingWatchAd(const FieldElementPtr& generator) {
  if (!generator->IsEmptyGenerator()) return;
  SkipCharging(generator);
  // Watched for, so it is written at once and not left to the save interval.
  _saveService->Flush();
}

void GeneratorService::SkipCharging(const FieldElementPtr& generator) {
  Timing::SkipCharging(*generator);
  _saveService->Save(GameSaveType::Field);
  _messageBus->Fire(GeneratorRestoredMessage{.generatorPoint = generator->Point()});
  _messageBus->Fire(CheckGeneratorMessage{.generatorPoint = generator->Point()});
}

void GeneratorService::OnSkipTime(const SkipTimeMessage& message) {
  // A copy, because a listener of CheckGeneratorMessage may cause a removal, and Forget erases
  // from the list.
  const auto generators = _field->allGenerators;
  for (const FieldElementPtr& generator : Reversed(generators)) {
    // This may leave the countdown at or below 0; the opening is then finished by Update, not
    // here.
    Timing::TrySkipOpeningTime(*generator, message.seconds);
    if (!generator->generatorParameters->Charging()) continue;
    Timing::TrySkipChargingTime(*generator, message.seconds);
    _messageBus->Fire(CheckGeneratorMessage{.generatorPoint = generator->Point()});
  }
  _saveService->Save(GameSaveType::Field);
}

void GeneratorService::OnGameLoaded() {
  _field->openingGenerator = nullptr;
  _field->allGenerators.clear();
  for (const auto& [point, element] : _field->fieldElements) {
    // The timers are not updated here: building an element from its record has already caught them
    // up.
    if (element->generatorParameters) Track(element);
  }
}

void GeneratorService::OnSplit(const SplitElementMessage& message) {
  // Forget searches by point, so it runs before the first half is tracked there, while the old
  // entry is the one to match.
  Forget(message.splitElement1->Point());
  CheckNewElement(message.splitElement1);
  CheckNewElement(message.splitElement2);
}

void GeneratorService::CheckNewElement(const FieldElementPtr& element) {
  if (!element->generatorParameters) return;
  // Goes before Track: an opening that ran out while the element was off the list is dropped here,
  // and so does not take the slot.
  Timing::UpdateGenerator(*element);
  Track(element);
}

void GeneratorService::Track(const FieldElementPtr& generator) {
  _field->allGenerators.push_back(generator);
  // If several generators are opening on a loaded board, the first one tracked keeps the slot.
  if (generator->IsOpening() && !_field->openingGenerator) _field->openingGenerator = generator;
}

void GeneratorService::Forget(GridPoint point) {
  auto& generators = _field->allGenerators;
  const auto found = std::ranges::find(generators, point, &FieldElement::Point);
  if (found == generators.end()) return;
  // Frees the slot, without which TryOpen would go on refusing other generators. It must precede
  // the erase, which invalidates the iterator.
  if (*found == _field->openingGenerator) _field->openingGenerator = nullptr;
  generators.erase(found);
}

}  // namespace paws::merge
