#pragma once

#include "merge/model/field/grid_point.h"
#include "platform/scene/component.h"

namespace paws {
class Button;
class IMessageBus;
}  // namespace paws

namespace paws::shell {
class Reward_Level;
class RewardList;
}  // namespace paws::shell

namespace paws::merge {

class ElementConfig;
class IElementsStockService;
class IGameFieldService;

/// The button that shows the oldest waiting reward and puts it on the board. It hides while the
/// stock is empty. Whoever else changes the stock fires `UpdateStockMessage`.
class ElementsStockComponent final : public Component {
 public:
  static void Describe(Schema<ElementsStockComponent>& schema);

  /// Once the game has loaded.
  void Initialize();
  /// With null it hides.
  void SetupElement(const ElementConfig* elementConfig);
  /// Does nothing when the stock is empty or the board full.
  void PopElement();
  /// Flies a new element from the button to that cell, leaving the stock as it is.
  void AddElementMine(const ElementConfig* element, GridPoint point);

 private:
  void ShowOldest();
  void FlyTo(const ElementConfig* element, GridPoint point) const;

  Ref<Button> _elementButton;
  Ref<SceneObject> _elementContainer;
  shell::RewardList* _rewardList = nullptr;
  Ref<shell::Reward_Level> _rewardLevel;

  IMessageBus* _messageBus = nullptr;
  IGameFieldService* _fieldService = nullptr;
  IElementsStockService* _stockService = nullptr;
  Ref<SceneObject> _icon;
};

/// Starts the stock button, which may be inactive, when the game has loaded.
class TopPanelComponent final : public Component {
 public:
  static void Describe(Schema<TopPanelComponent>& schema);

 private:
  void OnStarted() override;

  Ref<ElementsStockComponent> _stockComponent;
};

}  // namespace paws::merge
