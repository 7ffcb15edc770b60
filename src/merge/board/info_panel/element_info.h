#pragma once

#include "merge/model/messages.h"
#include "platform/scene/component.h"

namespace paws {
class Button;
class Image;
class Text;
}  // namespace paws

namespace paws::merge {

/// An entry of the information panel. It shows only while it applies to the selected element, and
/// its button, if it has one, asks the rules for its action.
class ElementInfo : public Component {
 public:
  static void Describe(Schema<ElementInfo>& schema);

  ElementActionType ActionType() const { return _actionType; }
  void TrySetup(const FieldElementPtr& fieldElement);
  /// Forgets the element and hides.
  void Clear();
  void ActionButtonClick() { OnActionButtonClick(); }

 protected:
  explicit ElementInfo(ElementActionType actionType) : _actionType(actionType) {}

  /// Fills the entry in, and says whether it applies.
  virtual bool OnTrySetup(FieldElement& element) = 0;
  /// Before it forgets an element.
  virtual void OnClear() {}
  virtual void OnActionButtonClick() { SendActionMessage(); }
  void SendActionMessage() const;

  /// In whichever of the label and the icon the entry has.
  void ShowPrice(CurrencySettings price) const;
  void ShowButton(bool shown) const;
  void EnableButton(bool enabled) const;

 private:
  void OnCreated() final;
  void OnDisabled() final { Forget(); }
  void Forget();

  ElementActionType _actionType;
  Ref<Button> _button;
  Ref<Text> _costLabel;
  Ref<Image> _costTypeIcon;
  FieldElementPtr _selectedElement;
};

}  // namespace paws::merge
