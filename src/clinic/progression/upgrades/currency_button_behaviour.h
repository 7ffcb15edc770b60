#pragma once

#include <string>

#include "clinic/world/money/currency.h"
#include "platform/scene/component.h"

namespace paws {
class Image;
class Text;
}  // namespace paws

namespace paws::clinic {

/// The look of a button with a price on it, for a component to hold as a field.
class CurrencyButtonBehaviour {
 public:
  static void Describe(Schema<CurrencyButtonBehaviour>& schema);

  void Initialise(CurrencyType currencyType, int requiredAmount);
  /// Takes the active look exactly when the balance covers the price.
  void Redraw();
  void SetText(std::string text);
  void Enable() { SetLook(true); }
  void Disable() { SetLook(false); }

 private:
  void SetLook(bool active);

  Ref<Image> _buttonImage;
  Ref<Image> _currencyImage;
  Ref<Text> _currencyAmountText;
  Sprite _activeBackgroundSprite;
  Sprite _unactiveBackgroundSprite;
  Color _activeTextColor;
  Color _unactiveTextColor;
  CurrencyType _currencyType = CurrencyType::Money;
  int _requiredAmount = 0;
};

}  // namespace paws::clinic
