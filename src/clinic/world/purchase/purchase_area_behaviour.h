#pragma once

#include "clinic/world/purchase/purchase_object.h"
#include "platform/animation/tween.h"
#include "platform/physics/collider.h"

namespace paws {
class Image;
class Text;
}  // namespace paws

namespace paws::clinic {

class PlayerBehavior;

/// Goes with a pad that may be opened by an advertisement, and withdraws the offer when the player
/// leaves it.
class PurchaseAreaAdTrigger final : public Component, public TriggerListener {
 public:
  void Initialise(IPurchaseObject& purchaseObject);
  void SetState(bool active) { _isActive = active; }

 private:
  void OnTriggerExit(Collider& other) override;

  Ref<IPurchaseObject> _purchaseObject;
  bool _isActive = false;
};

/// A pad on the floor that shows a price, or a lock. The game page's purchase buttons serve the pad
/// that the player stepped on last, for as long as the player stays on it. Its trigger, and that of
/// its advertisement, are its face set back by `triggerInset`, so that it opens once the player's
/// feet are seen on it.
class PurchaseAreaBehaviour final : public Component, public TriggerListener {
 public:
  static void Describe(Schema<PurchaseAreaBehaviour>& schema);

  void Initialise(IPurchaseObject& target, bool blocked, bool isAdAllowed);
  /// `size` is in the units of the pad's canvas, of which one is `canvasSize` in the world.
  void TransformInitialise(Vec2 size, float canvasSize = 0.06F, float borderMultiplier = 4.5F);

  void SetAmount(int amount);
  void SetBlockState(bool blocked);
  bool IsBlocked() const { return _isBlocked; }

  void Enable();
  void EnableWithAnimation();
  void Disable();
  void DisableWithAnimation();

 private:
  void OnDisabled() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
  /// Sizes the triggers to the face.
  void FitTriggers();
  void Arm();
  void Disarm();
  void ProcessPurchaseOnButton();
  void ProcessPurchaseOnAdd();

  Ref<RectTransform> _canvasRectTransform;
  Ref<Text> _amountText;
  Ref<Image> _currencyImage;
  Ref<Image> _blockImage;
  Ref<Image> _borderImage;

  Ref<IPurchaseObject> _target;
  Ref<PurchaseAreaAdTrigger> _adTrigger;
  /// While the player stands on the pad.
  Ref<PlayerBehavior> _player;
  Tween _scaling;
  /// How far the triggers stand inside the face's edge, in world units: as far as the player's body
  /// reaches beyond its shoes.
  float _triggerInset = 0;
  bool _isBlocked = false;
};

}  // namespace paws::clinic
