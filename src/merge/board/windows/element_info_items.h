#pragma once

#include <optional>
#include <string>

#include "platform/scene/component.h"

namespace paws {
class Button;
class GridLayout;
class Image;
class Text;
}  // namespace paws

namespace paws::merge {

class ElementConfig;

/// One element as a tile of a window.
class ElementInfoItemComponent final : public Component {
 public:
  static void Describe(Schema<ElementInfoItemComponent>& schema);

  /// `number` is its step in the chain, from 1.
  void Setup(bool isGenerator, bool isSelected, std::optional<int> number);
  void SetIcon(const ElementConfig& config, bool isLocked);
  void SetUnknown() { _unknownContainer->SetActive(true); }

  Event<>& ClickEvent() const;

 private:
  Ref<Button> _button;
  Color _selectedColor;
  Ref<Image> _backgroundImage;
  Ref<SceneObject> _iconContainer;
  Ref<SceneObject> _generatorIcon;
  Ref<SceneObject> _unknownContainer;
  Ref<SceneObject> _lockerObject;
  Ref<SceneObject> _numberContainer;
  Ref<Text> _numberText;
};

/// A title over a grid of tiles. Its object needs a vertical layout.
class ElementInfoItemsPanelComponent final : public Component {
 public:
  static void Describe(Schema<ElementInfoItemsPanelComponent>& schema);

  void SetSpacing(float spacing);
  void SetTitle(std::string title);
  /// The parent of its tiles.
  SceneObject& ItemsGrid() const;
  /// Makes the grid and the panel just high enough for that many tiles.
  void SetupPanelSize(int itemCount);

 private:
  Ref<Text> _panelTitle;
  Ref<GridLayout> _itemsGrid;
};

}  // namespace paws::merge
