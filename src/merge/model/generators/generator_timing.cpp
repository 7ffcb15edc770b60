/*
 * Turns clock time into drops. The time since a start divides into finished charges and the age of
 * the running period: StartPeriod records the age, and Gather books the charges as stock or holds
 * them back. Functions that change the charging first check for generatorParameters, then work
 * through a short-lived Charges that refers to the element's state and settings. StartPeriod must
 * come before Gather, which clears the period again when the stock is full.
 */
#include "merge/model/generators/generator_timing.h"

#include <algorithm>

#include "platform/core/math.h"
#include "platform/core/random.h"
#include "platform/core/time.h"

namespace paws::merge::FieldGeneratorElementExtensions {
namespace {

/// A generator's state beside its settings.
class Charges {
 public:
  // Holds references, so the generator must outlive it, and generatorParameters must be set.
  explicit Charges(FieldElement& generator)
      : state(*generator.generatorParameters), settings(generator.Config().GeneratorSettings()) {}

  /// The drops left in its life; for an unlimited generator, one load.
  int Remaining() const {
    if (settings.isUnlimited) return settings.maxDrop;
    // With maxDrop 5, stack 3 and 12 dropped, 3 are left, so Capacity falls from 5 to 3.
    return settings.maxDrop * settings.stack - state.droppedElements;
  }
  /// The most it may hold now. One that a change of balance has worn out still gives a last drop.
  int Capacity() const { return std::clamp(Remaining(), 1, settings.maxDrop); }
  /// The smallest batch that it releases when empty.
  int MinDrop() const { return std::min(settings.minDrop, Capacity()); }

  // Records the age twice, as a start time and as a countdown: with chargeTime 60 and age 20, the
  // start is now - 20 and 40 seconds remain.
  void StartPeriod(int age) {
    state.startChargingTime = Clock::UnixSeconds() - age;
    state.remainChargeTime = static_cast<float>(settings.chargeTime - age);
  }

  /// Adds charges to the drops, or keeps them back while they make less than a minimum batch.
  void Gather(int64_t charges) {
    // Capped before it is narrowed to int, so a very long absence cannot overflow the count.
    state.chargedCount = Saturate(std::min<int64_t>(state.chargedCount + charges, Capacity()));
    state.minDropFullChargeTime = static_cast<float>(settings.chargeTime * MinDrop());
    // With MinDrop 3, an empty generator holds back 2 charges and releases all 3 when the third
    // comes; a stocked one takes charges at once.
    if (state.availableToDrop > 0 || state.chargedCount >= MinDrop()) {
      const int64_t released = std::exchange(state.chargedCount, 0);
      state.availableToDrop = std::min(Saturate(state.availableToDrop + released), Capacity());
    }
    if (state.availableToDrop == Capacity()) {
      state.startChargingTime = 0;
      state.remainChargeTime = 0;
    }
  }

  /// Until an empty generator has its minimum batch.
  float BatchTime() const {
    // The running period supplies one charge, hence the - 1: with chargeTime 60, MinDrop 3, 1
    // charge held and 20 seconds left, it is 20 + 60 = 80.
    return state.remainChargeTime +
           static_cast<float>(settings.chargeTime * (MinDrop() - state.chargedCount - 1));
  }

  GeneratorParameters& state;
  const ElementGeneratorSettings& settings;
};

/// Seconds since `start`, which is moved to now if it lies ahead.
int64_t Elapsed(int64_t& start) {
  const int64_t now = Clock::UnixSeconds();
  start = std::min(start, now);
  return now - std::max<int64_t>(start, 0);
}

}  // namespace

void UpdateGenerator(FieldElement& generator) {
  if (!generator.generatorParameters) return;
  Charges charges(generator);
  GeneratorParameters& state = charges.state;
  if (generator.IsOpening()) {
    auto& opening = generator.generatorOpenParameters;
    const int64_t remaining = charges.settings.openTime - Elapsed(opening->startOpeningTime);
    // Charging is not looked at while the opening runs; once that is over, the charging is caught
    // up in the same call.
    if (remaining > 0) return opening->remainingTime.SetValue(static_cast<float>(remaining));
    opening.reset();
  }
  if (!state.Charging()) return;

  const int64_t elapsed = Elapsed(state.startChargingTime);
  // With chargeTime 60, 150 seconds make a period aged 30 and 2 charges. chargeTime must not be 0,
  // since it divides.
  charges.StartPeriod(static_cast<int>(elapsed % charges.settings.chargeTime));
  charges.Gather(elapsed / charges.settings.chargeTime);
  state.minDropChargeTime.SetValue(state.availableToDrop > 0 ? 0 : charges.BatchTime());
}

std::optional<bool> TryGenerate(FieldElement& generator) {
  if (!generator.generatorParameters) return std::nullopt;
  Charges charges(generator);
  GeneratorParameters& state = charges.state;
  --state.availableToDrop;
  if (!charges.settings.isUnlimited) {
    state.droppedElements = Saturate(int64_t{state.droppedElements} + 1);
    // The end needs both an empty stock and no drops left in its life; no new period is started
    // then.
    if (state.availableToDrop == 0 && charges.Remaining() <= 0) return false;
  }
  state.minDropFullChargeTime = static_cast<float>(charges.settings.chargeTime * charges.MinDrop());
  // A running period goes on undisturbed, so a drop does not delay the next charge.
  if (!state.Charging()) charges.StartPeriod(0);
  if (state.availableToDrop == 0) state.minDropChargeTime.SetValue(charges.BatchTime());
  return true;
}

void ChargeGenerator(FieldElement& generator, int count, int skipTime) {
  if (!generator.generatorParameters) return;
  Charges charges(generator);
  charges.StartPeriod(skipTime);
  charges.Gather(count);
  // Rounding can release the batch a moment early, and a full generator counts down no further.
  GeneratorParameters& state = charges.state;
  if (state.availableToDrop > 0 && state.minDropChargeTime.Value() > 0) {
    state.minDropChargeTime.SetValue(0);
  }
}

void SkipCharging(FieldElement& generator) {
  if (!generator.generatorParameters) return;
  Charges charges(generator);
  GeneratorParameters& state = charges.state;
  state.chargedCount = 0;
  // With chargeTime 60 and 20 seconds left this gives now - 40, which is when the running period
  // began.
  state.startChargingTime =
      Clock::UnixSeconds() - charges.settings.chargeTime + static_cast<int>(state.remainChargeTime);
  // Assigned, not added: it could lower the stock of a generator that still has items, so
  // GeneratorService checks IsEmptyGenerator first.
  state.availableToDrop = charges.MinDrop();
  state.minDropChargeTime.SetValue(0);
}

void TrySkipOpeningTime(FieldElement& generator, int seconds) {
  if (!generator.IsOpening()) return;
  Bindable<float>& remainingTime = generator.generatorOpenParameters->remainingTime;
  remainingTime.SetValue(remainingTime.Value() - static_cast<float>(seconds));
}

void TrySkipChargingTime(FieldElement& generator, int seconds) {
  if (!generator.generatorParameters || !generator.generatorParameters->Charging()) return;
  Charges charges(generator);
  GeneratorParameters& state = charges.state;
  const int period = charges.settings.chargeTime;
  // With a period of 60, 20 seconds left and 150 skipped, left is -130: that makes 130 / 60 + 1 =
  // 3 charges and a new period aged 10.
  const int left = static_cast<int>(state.remainChargeTime) - seconds;
  state.minDropChargeTime.SetValue(state.minDropChargeTime.Value() - static_cast<float>(seconds));
  if (left < 0) {
    ChargeGenerator(generator, Saturate(int64_t{-left / period} + 1), -left % period);
  } else {
    // At exactly 0 left the period is over but not yet booked; the next countdown adds its charge.
    charges.StartPeriod(period - left);
  }
}

const GeneratableElement* GetCandidateToGenerate(const FieldElement& generator) {
  if (!generator.generatorParameters) return nullptr;
  const auto& items = generator.Config().GeneratorSettings().generateItems;
  int sum = 0;
  for (const GeneratableElement& item : items) sum += item.possibility;
  int roll = Random::Range(0, sum);
  for (const GeneratableElement& item : items) {
    // With weights 1 and 3, a roll of 2 passes over the first entry, becomes 1 and takes the
    // second.
    if (roll < item.possibility) return &item;
    roll -= item.possibility;
  }
  return nullptr;
}

}  // namespace paws::merge::FieldGeneratorElementExtensions
