#pragma once

#include <map>

#include "merge/model/messages.h"
#include "platform/render/sprite.h"
#include "platform/scene/component.h"

namespace paws {
class Button;
class IMessageBus;
class Image;
}  // namespace paws

namespace paws::merge {

class IInventoryService;
struct InventoryServiceModel;

/// A stored element in the inventory's strip.
class InventoryPanelItemComponent final : public Component {
 public:
  static void Describe(Schema<InventoryPanelItemComponent>& schema);

  Event<>& ClickEvent() const;

 private:
  Ref<Button> _button;
};

/// The inventory's strip: a drop on its rectangle stores an element, and a tap takes one back.
class InventoryPanelComponent final : public Component {
 public:
  static void Describe(Schema<InventoryPanelComponent>& schema);

 private:
  void OnStarted() override;
  void OnLoaded(const LoadedGameMessage& message);
  void OnEndDrag(const EndDragElementMessage& message);
  void OnTakenOut(const RemoveFromInventoryMessage& message) { RemoveItem(message.fieldElement); }

  void CreateItem(const FieldElementPtr& element);
  void RemoveItem(const FieldElementPtr& element);
  void OnOpenInventoryClick() const;
  /// Puts the element back on the board, if there is room, flying from its item.
  void OnItemClick(const FieldElementPtr& element, Vec3 from);
  void ShowWhetherEmpty() const;

  Ref<Button> _openButton;
  Ref<Image> _icon;
  Sprite _emptyIcon;
  Sprite _fullIcon;
  /// Shown while nothing is stored.
  Ref<SceneObject> _emptyHint;
  /// Its items are squares as high as itself.
  Ref<RectTransform> _itemsContent;

  IMessageBus* _messageBus = nullptr;
  IInventoryService* _inventoryService = nullptr;
  InventoryServiceModel* _inventory = nullptr;
  std::map<FieldElementPtr, Ref<SceneObject>> _items;
};

}  // namespace paws::merge
