#pragma once

#include <unordered_map>

#include "framework/di/di_container.h"
#include "merge/model/field/field_element.h"
#include "platform/scene/callback_pool.h"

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

  /// A view of the element, which lasts until its presenter's `Remove`.
  virtual IFieldElementPresenter& CreateFieldElement(const FieldElementPtr& element,
                                                     SceneObject& parent) = 0;
};

/// Takes views from one pool for each kind of element. Nothing gives a view back, so each is new.
class FieldElementVisualFactory final : public IFieldElementVisualFactory {
 public:
  using Interfaces = TypeList<IFieldElementVisualFactory>;
  using ViewPool = CallbackPool<IFieldElementPresenter>;

  void Introduce(Injector& inject);
  IFieldElementPresenter& CreateFieldElement(const FieldElementPtr& element,
                                             SceneObject& parent) override;
  /// Null until a view of that kind has been asked for.
  ViewPool* PoolOf(const ElementConfig& config);

 private:
  ViewPool MakePool();
  IFieldElementPresenter& CreateView();

  IConfigsService* _configsService = nullptr;
  IIconFactory* _iconFactory = nullptr;
  std::unordered_map<const ElementConfig*, ViewPool> _pools;
  /// What the view being made or handed out is of, and for.
  FieldElementPtr _actualElement;
  Ref<SceneObject> _actualParent;
};

}  // namespace paws::merge
