#include "merge/model/configs/element_config.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/content/schema.h"
#include "platform/core/random.h"

namespace paws::merge {
namespace {

std::string NewGuid() {
  const uint64_t high = Random::Bits();
  std::string text = fmt::format("{:016x}{:016x}", high, Random::Bits());
  for (const size_t hyphen : {8, 13, 18, 23}) text.insert(hyphen, 1, '-');
  return text;
}

template <class T>
bool HasNoNulls(const std::vector<const T*>& list) {
  return std::ranges::count(list, nullptr) == 0;
}

}  // namespace

void ElementConfig::Describe(Schema<ElementConfig>& schema) {
  schema.Field("id", &ElementConfig::_id);
  schema.Field("common", &ElementConfig::_commonSettings);
  schema.Field("generator", &ElementConfig::_generatorSettings);
}

const std::string& ElementConfig::Id() const {
  if (_id.empty()) _id = NewGuid();
  return _id;
}

bool ElementConfig::Generates(const ElementConfig* element) const {
  return _generatorSettings && std::ranges::count(_generatorSettings->generateItems, element,
                                                  &GeneratableElement::element) > 0;
}

void EvolutionData::Describe(Schema<EvolutionData>& schema) {
  schema.Field("id", &EvolutionData::id).Required();
  schema.Field("name", &EvolutionData::name);
  schema.Field("description", &EvolutionData::description);
  schema.Field("discovered", &EvolutionData::discovered);
  schema.Field("chain", &EvolutionData::chain).Required();
  schema.Check([](const EvolutionData& data) { return HasNoNulls(data.chain); },
               "a step of the chain is null");
}

std::optional<int> EvolutionData::IndexOf(const ElementConfig* element) const {
  const auto found = std::ranges::find(chain, element);
  if (found == chain.end()) return std::nullopt;
  return static_cast<int>(found - chain.begin());
}

void SchemeObject::Describe(Schema<SchemeObject>& schema) {
  schema.Field("evolutionsData", &SchemeObject::_evolutionsData).Required();
  schema.Check([](const SchemeObject& scheme) { return HasNoNulls(scheme._evolutionsData); },
               "a chain is null");
}

}  // namespace paws::merge
