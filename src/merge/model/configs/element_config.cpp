/*
 * Ties the content names of an element's design and of a chain to their fields, and answers
 * lookups on both. Lookups compare the addresses of configs, not their ids, so they hold for
 * pointers to the same loaded design.
 */
#include "merge/model/configs/element_config.h"

#include <algorithm>

#include "merge/model/configs/guid.h"
#include "platform/content/schema.h"

namespace paws::merge {

void ElementConfig::Describe(Schema<ElementConfig>& schema) {
  schema.Field("id", &ElementConfig::_id);
  schema.Field("commonSettings", &ElementConfig::_commonSettings);
  schema.Field("generatorSettings", &ElementConfig::_generatorSettings);
}

const std::string& ElementConfig::Id() const {
  // Filled by the first call that finds it empty, which is why the field is mutable; later calls
  // return the same text until GenerateGuid replaces it.
  if (_id.empty()) _id = NewGuid();
  return _id;
}

void ElementConfig::GenerateGuid() { _id = NewGuid(); }

bool ElementConfig::Generates(const ElementConfig* element) const {
  // A regular element has no settings and stops at the first test, before the list is touched.
  return _generatorSettings && std::ranges::count(_generatorSettings->generateItems, element,
                                                  &GeneratableElement::element) > 0;
}

void EvolutionData::Describe(Schema<EvolutionData>& schema) {
  schema.Field("id", &EvolutionData::id).Required();
  schema.Field("name", &EvolutionData::name);
  schema.Field("description", &EvolutionData::description);
  schema.Field("discovered", &EvolutionData::discovered);
  schema.Field("chain", &EvolutionData::chain).Required();
  // IndexOf compares plain pointers, so looking for nullptr finds a step that was left null.
  schema.Check([](const EvolutionData& data) { return !data.Contains(nullptr); },
               "a step of the chain is null");
}

std::optional<int> EvolutionData::IndexOf(const ElementConfig* element) const {
  const auto found = std::ranges::find(chain, element);
  if (found == chain.end()) return std::nullopt;
  return static_cast<int>(found - chain.begin());
}

}  // namespace paws::merge
