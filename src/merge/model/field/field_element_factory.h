#pragma once

#include "merge/model/field/config_processor.h"

namespace paws::merge {

/// Makes elements, without placing them.
class IFieldElementFactory {
 public:
  virtual ~IFieldElementFactory() = default;

  /// Throws `BadElementError`.
  virtual FieldElementPtr CreateFieldElement(const FieldElementData& data) const = 0;
  virtual FieldElementPtr CreateFieldElement(const LevelElementData& entry) const = 0;
  virtual FieldElementPtr CreateFieldElement(const ElementConfig* config, GridPoint point,
                                             bool isBlocked) const = 0;
};

class FieldElementFactory final : public IFieldElementFactory {
 public:
  using Interfaces = TypeList<IFieldElementFactory>;
  void Introduce(Injector& inject) { inject(_configProcessor); }

  FieldElementPtr CreateFieldElement(const FieldElementData& data) const override;
  FieldElementPtr CreateFieldElement(const LevelElementData& entry) const override;
  FieldElementPtr CreateFieldElement(const ElementConfig* config, GridPoint point,
                                     bool isBlocked) const override;
  /// The saved form of a new element. It names no chain, which stands for the first that holds it.
  FieldElementData CreateFieldElementData(const ElementConfig* config, GridPoint point,
                                          bool isBlocked) const;

 private:
  IConfigProcessor* _configProcessor = nullptr;
};

}  // namespace paws::merge
