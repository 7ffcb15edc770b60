#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "merge/model/configs/element_settings.h"

namespace paws::merge {

/// The design of one element. Elements are of the same kind when they point at the same one.
class ElementConfig final : public Asset {
 public:
  static void Describe(Schema<ElementConfig>& schema);

  /// The GUID by which saves name it. One that content leaves out is made up, for this run alone.
  const std::string& Id() const;
  /// Gives it a new identity, under which no save knows it.
  void GenerateGuid();
  ElementType Type() const {
    return _generatorSettings ? ElementType::Generator : ElementType::Regular;
  }
  const ElementCommonSettings& CommonSettings() const { return _commonSettings; }
  /// Throws for a regular element.
  const ElementGeneratorSettings& GeneratorSettings() const { return _generatorSettings.value(); }
  /// Whether it is a generator that may drop `element`.
  bool Generates(const ElementConfig* element) const;

 private:
  mutable std::string _id;
  ElementCommonSettings _commonSettings;
  std::optional<ElementGeneratorSettings> _generatorSettings;
};

/// A chain: merging two of one step gives the next.
struct EvolutionData final : Asset {
  static void Describe(Schema<EvolutionData>& schema);
  bool operator==(const EvolutionData& other) const { return id == other.id; }
  /// The element's step, from 0; nothing when it is not in the chain.
  std::optional<int> IndexOf(const ElementConfig* element) const;
  bool Contains(const ElementConfig* element) const { return IndexOf(element).has_value(); }

  /// The GUID by which saves name it.
  std::string id;
  std::string name;
  std::string description;
  /// Every step is known from the start.
  bool discovered = false;
  /// Lowest first.
  std::vector<const ElementConfig*> chain;
};

}  // namespace paws::merge

/// Alike for chains that are equal, that is of the same id; 0 for a chain without one.
template <>
struct std::hash<paws::merge::EvolutionData> {
  size_t operator()(const paws::merge::EvolutionData& data) const noexcept {
    return data.id.empty() ? 0 : std::hash<std::string>()(data.id);
  }
};
