/*
 * Moves elements between the board and the inventory and keeps one item in the strip for each
 * stored element. A drop creates an item, stores the element and then fires its removal from the
 * board; a tap takes it out of the service, destroys the item and fires its creation on a free
 * cell. The _items map links each element to its item and decides which icon and hint are shown.
 */
#include "merge/board/panels/inventory_panel_component.h"

#include "framework/messages/message_bus.h"
#include "merge/board/factories/inventory_factory.h"
#include "merge/board/field/field_logic_model.h"
#include "merge/model/field/game_field_service.h"
#include "merge/model/player/inventory_service.h"
#include "platform/content/schema.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"

namespace paws::merge {

void InventoryPanelItemComponent::Describe(Schema<InventoryPanelItemComponent>& schema) {
  schema.Field("button", &InventoryPanelItemComponent::_button).Required();
}

Event<>& InventoryPanelItemComponent::ClickEvent() const { return _button->OnClick(); }

void InventoryPanelComponent::Describe(Schema<InventoryPanelComponent>& schema) {
  schema.Field("openButton", &InventoryPanelComponent::_openButton).Required();
  schema.Field("icon", &InventoryPanelComponent::_icon).Required();
  schema.Field("emptyIcon", &InventoryPanelComponent::_emptyIcon).Required();
  schema.Field("fullIcon", &InventoryPanelComponent::_fullIcon).Required();
  schema.Field("emptyHint", &InventoryPanelComponent::_emptyHint).Required();
  schema.Field("itemsContent", &InventoryPanelComponent::_itemsContent).Required();
}

void InventoryPanelComponent::OnStarted() {
  Injector()(_messageBus, _inventoryService, _inventory);
  _messageBus->AddListener(this, &InventoryPanelComponent::OnLoaded);
  _messageBus->AddListener(this, &InventoryPanelComponent::OnEndDrag);
  _messageBus->AddListener(this, &InventoryPanelComponent::OnTakenOut);
}

void InventoryPanelComponent::OnLoaded(const LoadedGameMessage& /*message*/) {
  _openButton->OnClick().Add(this, &InventoryPanelComponent::OnOpenInventoryClick);
  // These elements are already in the inventory model, so they only get their items and are not
  // added to the service again.
  for (const FieldElementPtr& element : _inventory->inventoryElements) CreateItem(element);
}

void InventoryPanelComponent::OnEndDrag(const EndDragElementMessage& message) {
  const FieldElementPtr element = DiContainer::Get<FieldLogicModel>()->ElementAt(message.fromPoint);
  // A drop that ended on no scene object, a full inventory or an empty source cell ends here with
  // nothing changed.
  if (!message.toSceneObject || _inventory->IsFull() || !element) return;
  // The drop position is converted into the strip's own space, because LocalRect is given in it.
  if (!GetRect().LocalRect().Contains(Pointer::ToLocal(GetRect(), message.position))) return;

  CreateItem(element);
  _inventoryService->Add(element);
  // Fired last, when the inventory already holds the element, so listeners never see it in neither
  // place.
  _messageBus->Fire(RemoveElementMessage{.removeAtPoint = message.fromPoint});
}

void InventoryPanelComponent::CreateItem(const FieldElementPtr& element) {
  auto* item = DiContainer::Get<IInventoryFactory>()->CreateInventoryPanelItem(
      *element, _itemsContent->Object());
  if (item == nullptr) return;
  item->GetRect().SetSize(Vec2(_itemsContent->Size().y));
  // The position is read at the tap and not now, so the flight starts from wherever the item
  // stands by then.
  item->ClickEvent().Add(
      this, [this, item, element] { OnItemClick(element, item->GetTransform().Position()); });
  _items[element] = &item->Object();
  ShowWhetherEmpty();
}

void InventoryPanelComponent::RemoveItem(const FieldElementPtr& element) {
  // For an element without an item, extract returns an empty handle and nothing is destroyed. So
  // it does no harm if a tap and a RemoveFromInventoryMessage both report the same element.
  if (const auto entry = _items.extract(element)) entry.mapped()->Destroy();
  ShowWhetherEmpty();
}

void InventoryPanelComponent::OnOpenInventoryClick() const { _inventoryService->OpenWindow(); }

void InventoryPanelComponent::OnItemClick(const FieldElementPtr& element, Vec3 from) {
  const auto cell = DiContainer::Get<IGameFieldService>()->GetFreeCell();
  // The order matters: Remove is tried only when a cell is free, so a full board leaves the
  // element stored. If the service refuses, the item stays and nothing is created.
  if (!cell || !_inventoryService->Remove(element)) return;
  RemoveItem(element);
  _messageBus->Fire(
      CreateElementMessage{.newElement = element, .fromPosition = from, .toPoint = *cell});
}

void InventoryPanelComponent::ShowWhetherEmpty() const {
  // Judged by the strip's items and not by the service, so it has to run after each change of
  // _items.
  _icon->SetSprite(_items.empty() ? _emptyIcon : _fullIcon);
  _emptyHint->SetActive(_items.empty());
}

}  // namespace paws::merge
