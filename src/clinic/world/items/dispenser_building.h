#pragma once

#include <vector>

#include "clinic/world/items/item.h"
#include "clinic/world/purchase/interactable_zone.h"
#include "platform/animation/tween.h"

namespace paws {
class SpriteRenderer;
class Text;
}  // namespace paws

namespace paws::clinic {

class IItemCarrying;
class WaitingIndicatorBehaviour;

/// Hands out one kind of item, one after another, to a player who stands in front of it.
class DispenserBuilding final : public Component, public IInteractableZone {
 public:
  static void Describe(Schema<DispenserBuilding>& schema);

  void Initialise();
  ItemType Type() const { return _itemType; }

  bool IsUnlocked() const { return _isUnlocked; }
  void SetUnlockState(bool unlocked);

  void OnZoneEnter(PlayerBehavior& player) override;
  void OnZoneExit(PlayerBehavior& player) override;
  /// For a nurse, who takes the item from the stock herself.
  void PickItem(IItemCarrying& carrier);
  void UpdateDispenserText();

 private:
  /// Starts a cycle for a player who stands idle here, without ever showing "MAX".
  void Resume();
  void Serve();
  void StopServing();
  void EnableDispenser();
  void HandOut();
  void PlayOpenAnimation();
  void OnStockChanged();

  ItemType _itemType = ItemType::None;
  std::vector<Ref<Text>> _itemAmountTexts;
  Ref<WaitingIndicatorBehaviour> _waitingIndicatorBehaviour;
  Ref<InteractableZoneBehaviour> _interactableZoneBehaviour;
  Ref<SceneObject> _graphicsSceneObject;
  Ref<SceneObject> _lockSceneObject;
  Ref<Transform> _rotateTransform;
  Ref<SpriteRenderer> _iconSpriteRenderer;
  float _openTime = 0;
  Easing _openEasing = Easing::Linear;
  float _closeTime = 0;
  Easing _closeEasing = Easing::Linear;

  Item* _item = nullptr;
  /// While the player stands in front of it.
  Ref<PlayerBehavior> _playerBehavior;
  Tween _swing;
  Tween _nextCycle;
  bool _isUnlocked = true;
};

}  // namespace paws::clinic
