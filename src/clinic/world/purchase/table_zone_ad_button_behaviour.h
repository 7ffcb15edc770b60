#pragma once

#include "clinic/world/purchase/purchase_object.h"

namespace paws {
class CanvasGroup;
class Text;
}  // namespace paws

namespace paws::clinic {

/// The panel that offers what the pad under the player sells, for its price or an advertisement.
class TableZoneAdButtonBehaviour final : public Component {
 public:
  static void Describe(Schema<TableZoneAdButtonBehaviour>& schema);

  /// Shows the panel for that purchase.
  void Initialise(IPurchaseObject& purchaseObject);
  void Show();
  void Hide();
  bool IsActive() const { return _isActive; }
  const IPurchaseObject* PurchaseObject() const { return _purchaseObject; }

  /// The advertisement's reward: opens the purchase in the next frame, and then writes the save.
  void RewardAdBedPurchase();
  /// Opens it at once.
  void RewardPurchase();

 private:
  Ref<CanvasGroup> _canvasGroup;
  Ref<Text> _titleText;
  Ref<Text> _priceText;
  Ref<IPurchaseObject> _purchaseObject;
  bool _isActive = false;
};

}  // namespace paws::clinic
