#pragma once

#include <unordered_map>

#include "framework/di/di_container.h"
#include "merge/model/configs/field_element_icon_component.h"
#include "platform/scene/callback_pool.h"

namespace paws::merge {

class IIconFactory {
 public:
  virtual ~IIconFactory() = default;

  /// The element's picture, behind the other children of `parent`.
  virtual FieldElementIconComponent& CreateIcon(const ElementConfig& config,
                                                SceneObject& parent) = 0;
};

/// Takes icons from one pool for each kind of element.
class IconFactory final : public IIconFactory {
 public:
  using Interfaces = TypeList<IIconFactory>;
  using IconPool = CallbackPool<FieldElementIconComponent>;

  FieldElementIconComponent& CreateIcon(const ElementConfig& config, SceneObject& parent) override;
  /// Null until an icon of that kind has been asked for.
  IconPool* PoolOf(const ElementConfig& config);

 private:
  IconPool MakePool();

  std::unordered_map<const ElementConfig*, IconPool> _icons;
  /// What the icon being made is of, and for.
  const ElementConfig* _actualConfig = nullptr;
  Ref<SceneObject> _actualParent;
};

}  // namespace paws::merge
