/*
 * Builds elements by one route: a config with a point becomes a level entry, the entry becomes a
 * saved record, and the record becomes the element. The overloads enter this route at different
 * steps, so new and loaded elements share the same last conversion.
 */
#include "merge/model/field/field_element_factory.h"

#include "merge/model/configs/game_configs.h"

namespace paws::merge {

FieldElementPtr FieldElementFactory::CreateFieldElement(const FieldElementData& data) const {
  return _configProcessor->ConvertToFieldElement(data);
}

FieldElementPtr FieldElementFactory::CreateFieldElement(const LevelElementData& entry) const {
  return CreateFieldElement(_configProcessor->ConvertToFieldElementData(entry));
}

// The helper already returns the saved form, so this goes straight to the record overload.
FieldElementPtr FieldElementFactory::CreateFieldElement(const ElementConfig* config,
                                                        GridPoint point, bool isBlocked) const {
  return CreateFieldElement(CreateFieldElementData(config, point, isBlocked));
}

FieldElementData FieldElementFactory::CreateFieldElementData(const ElementConfig* config,
                                                             GridPoint point,
                                                             bool isBlocked) const {
  return _configProcessor->ConvertToFieldElementData(
      LevelElementData{.element = config, .isBlocked = isBlocked, .position = point});
}

}  // namespace paws::merge
