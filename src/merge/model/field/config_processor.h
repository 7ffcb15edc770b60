#pragma once

#include <stdexcept>

#include "framework/di/di_container.h"
#include "merge/model/field/field_element.h"
#include "merge/model/saves/records.h"

namespace paws::merge {

class IConfigsService;
struct FieldLogicModel;
struct LevelConfig;
struct LevelElementData;

/// A saved element that cannot be built; the message says why.
class BadElementError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Converts between an element's three forms: level entry, saved record and element in play.
class IConfigProcessor {
 public:
  virtual ~IConfigProcessor() = default;

  /// The starting board.
  virtual FieldData Convert(const LevelConfig& levelConfig) const = 0;
  /// A new element: a generator is full, or starts charging now.
  virtual FieldElementData ConvertToFieldElementData(const LevelElementData& entry) const = 0;
  virtual FieldElementData ConvertToFieldElementData(const FieldElement& element) const = 0;
  /// The board as it stands.
  virtual FieldData BuildLevel() const = 0;
  /// A generator's timers are caught up with the clock. Throws `BadElementError`.
  virtual FieldElementPtr ConvertToFieldElement(const FieldElementData& data) const = 0;
};

class ConfigProcessor final : public IConfigProcessor {
 public:
  using Interfaces = TypeList<IConfigProcessor>;
  void Introduce(Injector& inject);

  FieldData Convert(const LevelConfig& levelConfig) const override;
  FieldElementData ConvertToFieldElementData(const LevelElementData& entry) const override;
  FieldElementData ConvertToFieldElementData(const FieldElement& element) const override;
  FieldData BuildLevel() const override;
  FieldElementPtr ConvertToFieldElement(const FieldElementData& data) const override;

 private:
  ConfigParameters Resolve(const SavedConfigParameters& saved) const;

  IConfigsService* _configsService = nullptr;
  FieldLogicModel* _field = nullptr;
};

/// Hands each saved element to `build`, which throws `BadElementError` for one it has to skip.
SkippedEntries BuildEach(const SavedElements& elements,
                         const std::function<void(const FieldElementData&)>& build);

}  // namespace paws::merge
