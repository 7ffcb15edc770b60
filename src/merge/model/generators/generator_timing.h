#pragma once

#include <optional>

#include "merge/model/field/field_element.h"

/// A generator's arithmetic. It keeps three things in step: the saved start times, the running
/// countdowns and the drop counters. Every operation does nothing for a regular element.
namespace paws::merge::FieldGeneratorElementExtensions {

/// Catches the opening and then the charging up with the clock. A start that lies in the future,
/// because the clock was set back, begins again now.
void UpdateGenerator(FieldElement& generator);

/// Takes one drop, which must be available. False when it was a finite generator's last.
std::optional<bool> TryGenerate(FieldElement& generator);

/// Adds completed charges, and starts a new period that is `skipTime` seconds old.
void ChargeGenerator(FieldElement& generator, int count, int skipTime = 0);
/// Makes the minimum drop available; the running period keeps its phase.
void SkipCharging(FieldElement& generator);

void TrySkipOpeningTime(FieldElement& generator, int seconds);
void TrySkipChargingTime(FieldElement& generator, int seconds);

/// A random entry by weight; null when there are no weights.
const GeneratableElement* GetCandidateToGenerate(const FieldElement& generator);

}  // namespace paws::merge::FieldGeneratorElementExtensions
