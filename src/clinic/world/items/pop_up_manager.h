#pragma once

#include <vector>

#include "platform/render/sprite.h"
#include "platform/scene/component.h"

namespace paws {
class Image;
class Text;
}  // namespace paws

namespace paws::clinic {

/// The clinic's small notices: out of stock, bought, and not enough cash.
class PopUpManager final : public Component {
 public:
  static void Describe(Schema<PopUpManager>& schema);
  /// Throws when the clinic is not loaded.
  static PopUpManager& Instance();

  /// The warning for the shop's kind with that index.
  void ShowPop(int index);
  bool IsPopShowing() const { return _mainPanel->ActiveSelf(); }
  void ShowBoughtPanel(int noOfItems, const Sprite& icon);
  void HideBoughtPanel();
  void ShowNotEnoughCashNotification();

 private:
  void OnCreated() override;

  Ref<SceneObject> _mainPanel;
  std::vector<Ref<SceneObject>> _panels;
  Ref<SceneObject> _notEnoughCash;
  Ref<SceneObject> _boughtPanel;
  Ref<Text> _noOfItemsBought;
  Ref<Image> _itemImage;
};

}  // namespace paws::clinic
