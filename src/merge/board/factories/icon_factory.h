#pragma once

#include "framework/di/di_container.h"
#include "merge/model/configs/field_element_icon_component.h"

namespace paws::merge {

class IIconFactory {
 public:
  virtual ~IIconFactory() = default;

  /// The element's picture, behind the other children of `parent`.
  virtual FieldElementIconComponent& CreateIcon(const ElementConfig& config,
                                                SceneObject& parent) = 0;
};

class IconFactory final : public IIconFactory {
 public:
  using Interfaces = TypeList<IIconFactory>;

  FieldElementIconComponent& CreateIcon(const ElementConfig& config, SceneObject& parent) override {
    FieldElementIconComponent& icon = FieldElementIconComponent::Create(config, &parent);
    icon.Object().SetSiblingIndex(0);
    return icon;
  }
};

}  // namespace paws::merge
