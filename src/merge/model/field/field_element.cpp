/*
 * Steps along an evolution chain, restores a generator's saved counters and renders an element's
 * texts. Both neighbour lookups go through StepAway, which reads the chain held in the element's
 * own configParameters.
 */
#include "merge/model/field/field_element.h"

#include <algorithm>

#include <fmt/format.h>

#include "merge/model/saves/records.h"

namespace paws::merge {
namespace {

// Null past either end: in a chain of 4, index 3 plus 1 gives 4, and index 0 minus 1 gives -1.
// evolutionData must be set, and its chain must hold the element's config.
const ElementConfig* StepAway(const FieldElement& element, int distance) {
  const EvolutionData& evolution = *element.configParameters.evolutionData;
  const int step = evolution.IndexOf(&element.Config()).value() + distance;
  return step >= 0 && step < std::ssize(evolution.chain) ? evolution.chain[step] : nullptr;
}

}  // namespace

void GeneratorParameters::CopyFrom(const SavedGeneratorParameters& other) {
  availableToDrop = std::max(other.availableToDrop, 0);
  chargedCount = std::max(other.chargedCount, 0);
  // Copied without a clamp; Elapsed in the timing code deals with a future or negative start.
  startChargingTime = other.startChargingTime;
  droppedElements = std::max(other.droppedElements, 0);
}

std::string FieldElement::ToString() const {
  return fmt::format("Type: {}, Pos: {}, Blocked: {}", EnumName(infoParameters.type),
                     Point().ToString(), infoParameters.isBlocked);
}

const ElementConfig* FieldElementExtensions::GetNextInEvolution(const FieldElement& element) {
  return StepAway(element, 1);
}

const ElementConfig* FieldElementExtensions::GetPreviousInEvolution(const FieldElement& element) {
  return StepAway(element, -1);
}

std::string FieldElementExtensions::GetDescription(const ElementConfig& config) {
  constexpr std::string_view kPlaceholder = "{0}";
  const ElementCommonSettings& settings = config.CommonSettings();
  std::string text = settings.description;
  if (!settings.IsConsumable()) return text;
  // The search resumes where the number went in, and a number cannot form the placeholder, so the
  // loop ends.
  for (size_t at = 0; (at = text.find(kPlaceholder, at)) != std::string::npos;) {
    text.replace(at, kPlaceholder.size(), std::to_string(settings.consumableSettings->value));
  }
  return text;
}

}  // namespace paws::merge
