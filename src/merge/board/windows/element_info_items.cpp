/*
 * Fills the tiles of the element window and sizes the titled panels that hold them. A tile gets
 * its background, marks and number from Setup and its picture from SetIcon. A panel computes its
 * height from the number of tiles, the grid's settings and its title, so its spacing must be set
 * before its size.
 */
#include "merge/board/windows/element_info_items.h"

#include "merge/model/configs/field_element_icon_component.h"
#include "platform/content/schema.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/layout.h"
#include "platform/ui/text.h"

namespace paws::merge {

void ElementInfoItemComponent::Describe(Schema<ElementInfoItemComponent>& schema) {
  using Self = ElementInfoItemComponent;
  schema.Field("button", &Self::_button).Required();
  schema.Field("selectedColor", &Self::_selectedColor);
  schema.Field("backgroundImage", &Self::_backgroundImage).Required();
  schema.Field("iconContainer", &Self::_iconContainer).Required();
  schema.Field("generatorIcon", &Self::_generatorIcon).Required();
  schema.Field("unknownContainer", &Self::_unknownContainer).Required();
  schema.Field("lockerObject", &Self::_lockerObject);
  schema.Field("numberContainer", &Self::_numberContainer).Required();
  schema.Field("numberText", &Self::_numberText);
}

void ElementInfoItemComponent::Setup(bool isGenerator, bool isSelected, std::optional<int> number) {
  // A tile that is not selected gets the default colour, whatever the image had before.
  _backgroundImage->SetColor(isSelected ? _selectedColor : Color());
  _generatorIcon->SetActive(isGenerator);
  // The number needs both a value and a label; if either is missing, the whole container is
  // hidden.
  _numberContainer->SetActive(number && _numberText);
  if (number && _numberText) _numberText->SetNumber(*number);
}

void ElementInfoItemComponent::SetIcon(const ElementConfig& config, bool isLocked) {
  // Adds an icon and removes none, so a second call on the same tile would leave two.
  FieldElementIconComponent::Create(config, _iconContainer);
  if (_lockerObject) _lockerObject->SetActive(isLocked);
}

Event<>& ElementInfoItemComponent::ClickEvent() const { return _button->OnClick(); }

void ElementInfoItemsPanelComponent::Describe(Schema<ElementInfoItemsPanelComponent>& schema) {
  using Self = ElementInfoItemsPanelComponent;
  schema.Field("panelTitle", &Self::_panelTitle).Required();
  schema.Field("itemsGrid", &Self::_itemsGrid).Required();
}

void ElementInfoItemsPanelComponent::SetSpacing(float spacing) {
  Object().Require<VerticalLayout>().SetSpacing(Vec2(spacing));
}

void ElementInfoItemsPanelComponent::SetTitle(std::string title) {
  _panelTitle->SetText(std::move(title));
}

SceneObject& ElementInfoItemsPanelComponent::ItemsGrid() const { return _itemsGrid->Object(); }

// Reads the layout's spacing, so call SetSpacing first.
void ElementInfoItemsPanelComponent::SetupPanelSize(int itemCount) {
  // At least one column, so the division below cannot be by zero.
  const int columns = std::max(_itemsGrid->Columns(), 1);
  // Rounds up: 12 tiles in 5 columns give (12 + 4) / 5 = 3 rows, and 10 tiles give 2.
  const int rows = (itemCount + columns - 1) / columns;
  const Vec4 padding = _itemsGrid->Padding();
  const float gap = _itemsGrid->Spacing().y;
  // Each row brings a gap and the last one is taken off again. With cells 100 high, a gap of 10, 3
  // rows and padding of 5 above and below, that is 330 - 10 + 10 = 330. The count must be above 0,
  // or one gap too many is taken off.
  const float gridHeight =
      (_itemsGrid->CellSize().y + gap) * static_cast<float>(rows) - gap + padding.y + padding.w;
  RectTransform& grid = _itemsGrid->GetRect();
  grid.SetSize({grid.Size().x, gridHeight});

  const float heading =
      _panelTitle->GetRect().Size().y + Object().Require<VerticalLayout>().Spacing().y;
  GetRect().SetSize({GetRect().Size().x, heading + gridHeight});
}

}  // namespace paws::merge
