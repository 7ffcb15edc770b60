#pragma once

#include "framework/di/di_container.h"
#include "merge/model/field/field_element.h"

namespace paws {
class SceneObject;
}

namespace paws::merge {

class IConfigsService;
class IFieldElementPresenter;
class IIconFactory;

class IFieldElementVisualFactory {
 public:
  virtual ~IFieldElementVisualFactory() = default;

  /// A new view of the element, which lasts until its presenter's `Remove`.
  virtual IFieldElementPresenter& CreateFieldElement(const FieldElementPtr& element,
                                                     SceneObject& parent) = 0;
};

class FieldElementVisualFactory final : public IFieldElementVisualFactory {
 public:
  using Interfaces = TypeList<IFieldElementVisualFactory>;

  void Introduce(Injector& inject);
  IFieldElementPresenter& CreateFieldElement(const FieldElementPtr& element,
                                             SceneObject& parent) override;

 private:
  IConfigsService* _configsService = nullptr;
  IIconFactory* _iconFactory = nullptr;
};

}  // namespace paws::merge
