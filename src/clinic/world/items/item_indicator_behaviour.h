#pragma once

#include <vector>

#include "platform/animation/tween.h"
#include "platform/content/resources.h"
#include "platform/render/sprite.h"
#include "platform/scene/component.h"

namespace paws {
class CanvasGroup;
class Image;
}  // namespace paws

namespace paws::merge {
class ElementConfig;
}

namespace paws::clinic {

class Item;

/// A bubble with a picture in it.
class IconBubble : public Component {
 public:
  static void Describe(Schema<IconBubble>& schema);

 protected:
  void FadeIn(const Sprite& icon);
  void Vanish();

 private:
  Ref<CanvasGroup> _canvasGroup;
  Ref<Image> _iconImage;
  Tween _fade;
};

/// Shows which item a patient needs.
class ItemIndicatorBehaviour final : public IconBubble {
 public:
  static void Describe(Schema<ItemIndicatorBehaviour>& schema);

  void Initialise(const Item& item);
  /// Gives it back to its pool: forget it afterwards.
  void Disable() { Vanish(); }
};

/// Shows which of the puzzle's elements a customer is thinking of.
class ElementIndicatorBehaviour final : public IconBubble {
 public:
  static void Describe(Schema<ElementIndicatorBehaviour>& schema);

  void Initialise(const merge::ElementConfig& element);
  /// Destroys it.
  void Disable();
};

struct ElementsDatabase final : Asset {
  static void Describe(Schema<ElementsDatabase>& schema);

  std::vector<const merge::ElementConfig*> elements;
};

}  // namespace paws::clinic
