#pragma once

#include "framework/di/di_container.h"

namespace paws {
class SceneObject;
}

namespace paws::merge {

class ElementConfig;
class ElementInfoItemComponent;

/// The window that an item is for.
enum class ElementInfoType { InfoWindow, UserProgressWindow };

/// Each operation adds a last child to `parent`, or gives null when the type has no template.
class IElementInfoFactory {
 public:
  virtual ~IElementInfoFactory() = default;

  virtual ElementInfoItemComponent* CreateElementWindowItem(const ElementConfig& elementConfig,
                                                            ElementInfoType infoType, bool isLocked,
                                                            SceneObject& parent) = 0;
  /// A step of a chain that the player has not discovered.
  virtual ElementInfoItemComponent* CreateUnknownElementWindowItem(ElementInfoType infoType,
                                                                   SceneObject& parent) = 0;
};

class ElementInfoFactory final : public IElementInfoFactory {
 public:
  using Interfaces = TypeList<IElementInfoFactory>;

  ElementInfoItemComponent* CreateElementWindowItem(const ElementConfig& elementConfig,
                                                    ElementInfoType infoType, bool isLocked,
                                                    SceneObject& parent) override;
  ElementInfoItemComponent* CreateUnknownElementWindowItem(ElementInfoType infoType,
                                                           SceneObject& parent) override;
};

}  // namespace paws::merge
