/*
 * Binds the inventory window's two kinds of cell to the child objects of their templates and
 * passes their clicks on. Neither class holds inventory state: a presenter fills them through
 * SetIcon or Setup and subscribes to the events, which are the buttons' own click events.
 */
#include "merge/board/windows/inventory_cells.h"

#include "merge/model/configs/field_element_icon_component.h"
#include "platform/content/schema.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace paws::merge {

void InventoryWindowItemComponent::Describe(Schema<InventoryWindowItemComponent>& schema) {
  schema.Field("itemButton", &InventoryWindowItemComponent::_itemButton).Required();
  schema.Field("infoButton", &InventoryWindowItemComponent::_infoButton).Required();
  schema.Field("iconContainer", &InventoryWindowItemComponent::_iconContainer).Required();
}

// Each call creates an icon in the container and takes none away, so one call per item is
// expected.
void InventoryWindowItemComponent::SetIcon(const ElementConfig& config) {
  FieldElementIconComponent::Create(config, _iconContainer);
}

Event<>& InventoryWindowItemComponent::ItemClickEvent() const { return _itemButton->OnClick(); }

Event<>& InventoryWindowItemComponent::InfoClickEvent() const { return _infoButton->OnClick(); }

void InventoryWindowPaidCellComponent::Describe(Schema<InventoryWindowPaidCellComponent>& schema) {
  schema.Field("buyButton", &InventoryWindowPaidCellComponent::_buyButton).Required();
  schema.Field("priceLabel", &InventoryWindowPaidCellComponent::_priceLabel).Required();
  schema.Field("priceIcon", &InventoryWindowPaidCellComponent::_priceIcon).Required();
}

// Overwrites the label and the icon only, so it can run again after every purchase while the buy
// handler stays subscribed.
void InventoryWindowPaidCellComponent::Setup(int price, Sprite currencyIcon) {
  _priceLabel->SetNumber(price);
  _priceIcon->SetSprite(currencyIcon);
}

Event<>& InventoryWindowPaidCellComponent::BuyCellEvent() const { return _buyButton->OnClick(); }

}  // namespace paws::merge
