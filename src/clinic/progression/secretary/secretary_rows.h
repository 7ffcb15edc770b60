#pragma once

#include "platform/animation/tween.h"
#include "platform/scene/component.h"

namespace paws {
class CanvasGroup;
class Image;
class Text;
}  // namespace paws

namespace paws::clinic {

class BaseUpgrade;
class UISecretaryWindow;
struct NurseSettings;

/// A row of the secretary's window: something to be had for money or for an advertisement.
class SecretaryRow : public Component {
 public:
  static void Describe(Schema<SecretaryRow>& schema);

  CanvasGroup& GetCanvasGroup() const;
  /// Hides the row, and fades it in after those above it.
  void FadeIn(int place);
  void ShowAtOnce();
  /// Greys the price while the player cannot pay it.
  void RedrawPrice();

 protected:
  enum class Offer { Later, Open, Finished };

  void ShowOffer(Offer offer, int price);

  Ref<Image> _iconImage;
  Ref<Text> _nameText;

 private:
  Ref<Image> _buttonImage;
  Color _buttonActiveColor;
  Color _buttonDisableColor;
  Ref<SceneObject> _adsButtonObject;
  Ref<SceneObject> _finishedObject;
  Ref<Text> _priceText;

  int _price = 0;
  float _alpha = 1;
  Tween _fade;
};

/// One of a room's nurses.
class DoctorUIPanel final : public SecretaryRow {
 public:
  static void Describe(Schema<DoctorUIPanel>& schema);

  /// `openedIndex` is how many of the room's nurses are hired.
  void Initialise(UISecretaryWindow& window, int id, const NurseSettings& nurseSettings,
                  int openedIndex);
  void Redraw(int openedIndex);

  void PurchaseButton();
  void RewardAdNursePurchase();
  void ShowArrow() { _arrowImage->SetActive(true); }
  void HideArrow() { _arrowImage->SetActive(false); }

 private:
  Ref<SceneObject> _arrowImage;
  Ref<UISecretaryWindow> _uiSecretaryWindow;
  int _id = 0;
};

/// The next stage of one upgrade.
class UpgradeUIPanel final : public SecretaryRow {
 public:
  static void Describe(Schema<UpgradeUIPanel>& schema);

  void Initialise(BaseUpgrade& upgrade);
  BaseUpgrade& Upgrade() const { return *_upgrade; }
  void Redraw();

  void PurchaseButton();
  void PurchaseAdButton();

 private:
  Ref<Text> _levelText;
  BaseUpgrade* _upgrade = nullptr;
};

}  // namespace paws::clinic
