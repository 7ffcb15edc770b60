/*
 * Declares the two interactive cells of the inventory grid, a stored item and a paid offer, which
 * show what they are given and leave the decisions to whoever subscribes to their events.
 */
#pragma once

#include "platform/render/sprite.h"
#include "platform/scene/component.h"

namespace paws {
class Button;
class Image;
class Text;
}  // namespace paws

namespace paws::merge {

class ElementConfig;

/// A stored element in the inventory window.
class InventoryWindowItemComponent final : public Component {
 public:
  static void Describe(Schema<InventoryWindowItemComponent>& schema);

  void SetIcon(const ElementConfig& config);
  Event<>& ItemClickEvent() const;
  Event<>& InfoClickEvent() const;

 private:
  // The methods use these references without a null check, which is why Describe marks them as
  // required.
  Ref<Button> _itemButton;
  Ref<Button> _infoButton;
  Ref<SceneObject> _iconContainer;
};

/// The offer of one more cell.
class InventoryWindowPaidCellComponent final : public Component {
 public:
  static void Describe(Schema<InventoryWindowPaidCellComponent>& schema);

  void Setup(int price, Sprite currencyIcon);
  Event<>& BuyCellEvent() const;

 private:
  Ref<Button> _buyButton;
  Ref<Text> _priceLabel;
  Ref<Image> _priceIcon;
};

}  // namespace paws::merge
