/*
 * Converts elements between three forms: entries of the starting layout, saved data and live
 * elements of the field. Layout entries are first turned into saved data, so ConvertToFieldElement
 * can build a new board and a loaded one alike. Saved data names its element and chain by id, and
 * Resolve turns these back into pointers to the current design. An entry that cannot be restored
 * throws BadElementError, which BuildEach catches entry by entry.
 */
#include "merge/model/field/config_processor.h"

#include <fmt/format.h>

#include "merge/board/field/field_logic_model.h"
#include "merge/model/configs/configs_service.h"
#include "merge/model/generators/generator_timing.h"
#include "platform/core/time.h"

namespace paws::merge {
namespace {

void RestoreGenerator(FieldElement& element, const FieldElementData& data) {
  if (!data.generatorParameters) throw BadElementError("a generator without its charges");
  element.generatorParameters.emplace().CopyFrom(*data.generatorParameters);
  // Opening data is kept only if the current design still asks for opening; otherwise it is
  // dropped and the generator has none.
  if (data.generatorOpenParameters && element.Config().GeneratorSettings().needOpen) {
    element.generatorOpenParameters = {.startOpeningTime =
                                           data.generatorOpenParameters->startOpeningTime};
  }
  // Comes last, once the saved charges and the opening time are both in place.
  FieldGeneratorElementExtensions::UpdateGenerator(element);
}

}  // namespace

// Has to run before BuildLevel and Resolve, which use these two without a test.
void ConfigProcessor::Introduce(Injector& inject) { inject(_configsService, _field); }

FieldData ConfigProcessor::Convert(const LevelConfig& levelConfig) const {
  FieldData field{.fieldWidth = levelConfig.fieldWidth, .fieldHeight = levelConfig.fieldHeight};
  for (const LevelElementData& entry : levelConfig.fieldElementsData) {
    field.savedElementsData.emplace_back(ConvertToFieldElementData(entry));
  }
  return field;
}

FieldElementData ConfigProcessor::ConvertToFieldElementData(const LevelElementData& entry) const {
  // The chain id may be empty here. Resolve then finds a chain by the element.
  FieldElementData data{SavedConfigParameters{entry.element->Id(), entry.evolutionId},
                        SavedInfoParameters{entry.position, entry.isBlocked}};
  if (entry.element->Type() == ElementType::Generator) {
    const ElementGeneratorSettings& settings = entry.element->GeneratorSettings();
    // With a maxDrop of 5, a charged generator starts with 5 items and a charging time of 0; any
    // other starts with none and charges from now.
    data.generatorParameters = {.availableToDrop = settings.charged ? settings.maxDrop : 0,
                                .startChargingTime = settings.charged ? 0 : Clock::UnixSeconds()};
    // Present but with default values: the generator needs opening. Without needOpen the
    // parameters stay absent.
    if (settings.needOpen) data.generatorOpenParameters = SavedGeneratorOpenParameters();
  }
  return data;
}

FieldElementData ConfigProcessor::ConvertToFieldElementData(const FieldElement& element) const {
  FieldElementData data{
      SavedConfigParameters{element.Config().Id(), element.configParameters.evolutionData->id},
      SavedInfoParameters{element.Point(), element.infoParameters.isBlocked}};
  if (const auto& generator = element.generatorParameters) {
    data.generatorParameters = {generator->availableToDrop, generator->startChargingTime,
                                generator->droppedElements, generator->chargedCount};
  }
  if (const auto& opening = element.generatorOpenParameters) {
    data.generatorOpenParameters = SavedGeneratorOpenParameters{opening->startOpeningTime};
  }
  return data;
}

FieldData ConfigProcessor::BuildLevel() const {
  FieldData field{.fieldWidth = _field->fieldWidth, .fieldHeight = _field->fieldHeight};
  for (const auto& [point, element] : _field->fieldElements) {
    // Used-up elements may still be on the field, but are not to come back on loading.
    if (element->infoParameters.isUsedUp) continue;
    field.savedElementsData.emplace_back(ConvertToFieldElementData(*element));
  }
  return field;
}

FieldElementPtr ConfigProcessor::ConvertToFieldElement(const FieldElementData& data) const {
  // Both parts are optional and are dereferenced below, so an entry that lacks either is refused
  // first.
  if (!data.configParameters || !data.infoParameters) throw BadElementError("a part is missing");
  auto element = std::make_shared<FieldElement>();
  element->configParameters = Resolve(*data.configParameters);
  const ElementConfig& config = element->Config();
  // Only the cell and the lock come from the save. Type, name and description are taken from the
  // design, so changes to it reach boards saved earlier.
  element->infoParameters = {.logicPosition = data.infoParameters->logicPosition,
                             .isBlocked = data.infoParameters->isBlocked,
                             .type = config.Type(),
                             .name = config.CommonSettings().name,
                             .description = FieldElementExtensions::GetDescription(config)};
  if (config.Type() == ElementType::Generator) RestoreGenerator(*element, data);
  return element;
}

ConfigParameters ConfigProcessor::Resolve(const SavedConfigParameters& saved) const {
  const ElementConfig* config = _configsService->GetConfig(saved.elementId);
  // Without its design an element cannot be built, so an unknown id is an error, whereas an
  // unknown chain below is replaced.
  if (config == nullptr) throw BadElementError(fmt::format("unknown id '{}'", saved.elementId));
  const EvolutionData* evolution = _configsService->GetEvolutionData(saved.evolutionId);
  // The saved chain is kept only while it still holds the element. If the design has moved the
  // element to another chain, the lookup by element takes over.
  if (evolution == nullptr || !evolution->Contains(config)) {
    evolution = _configsService->GetEvolutionByElement(config);
  }
  return {config, evolution};
}

// One bad entry does not cost the rest of the board. If the second of three throws
// BadElementError, the first and third are still built and the result is one line that begins with
// "element 1:", as positions count from 0. Exceptions of other types pass through and end the
// loop.
SkippedEntries BuildEach(const SavedElements& elements,
                         const std::function<void(const FieldElementData&)>& build) {
  SkippedEntries skipped;
  for (size_t i = 0; i < elements.size(); ++i) {
    try {
      // An absent entry is handed over as an empty one, so `build` can refuse it and it is
      // reported under its position like the others.
      build(elements[i].value_or(FieldElementData()));
    } catch (const BadElementError& error) {
      skipped.push_back(fmt::format("element {}: {}", i, error.what()));
    }
  }
  return skipped;
}

}  // namespace paws::merge
