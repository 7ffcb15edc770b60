#pragma once

#include "platform/scene/component.h"

namespace paws {
class Image;
}

namespace paws::merge {

class ElementConfig;

/// The picture of an element, which fills its parent but for a margin and takes no taps.
class FieldElementIconComponent final : public Component {
 public:
  /// A new icon of `config`, as the last child of `parent`.
  static FieldElementIconComponent& Create(const ElementConfig& config, SceneObject* parent);

  Image& GetImage() const;

 private:
  void OnStarted() override;

  Ref<Image> _image;
};

}  // namespace paws::merge
