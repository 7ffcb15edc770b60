/*
 * Runs one entry of the panel: TrySetup drops the previous element, lets the subclass fill the
 * entry in and decide whether it applies, then shows or hides the object. By default a click sends
 * the stored element and the entry's action type over the message bus. The button, label and icon
 * are optional, so the helpers skip whichever is absent.
 */
#include "merge/board/info_panel/element_info.h"

#include "framework/messages/message_bus.h"
#include "merge/model/configs/configs_service.h"
#include "platform/content/schema.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace paws::merge {

void ElementInfo::Describe(Schema<ElementInfo>& schema) {
  schema.Field("button", &ElementInfo::_button);
  schema.Field("costLabel", &ElementInfo::_costLabel);
  schema.Field("costTypeIcon", &ElementInfo::_costTypeIcon);
  schema.Operation("ActionButtonClick", &ElementInfo::ActionButtonClick);
}

void ElementInfo::OnCreated() {
  if (_button) _button->OnClick().Add(this, &ElementInfo::ActionButtonClick);
}

void ElementInfo::TrySetup(const FieldElementPtr& fieldElement) {
  Forget();
  const bool applies = OnTrySetup(*fieldElement);
  // Stored only after OnTrySetup has accepted it, so an action message sent from inside that hook
  // would carry a null element.
  if (applies) _selectedElement = fieldElement;
  Object().SetActive(applies);
}

void ElementInfo::Clear() {
  Forget();
  Object().SetActive(false);
}

// OnClear runs even when no element is held, as on the first setup or when hiding leads to
// OnDisabled, so overrides must tolerate repeated calls.
void ElementInfo::Forget() {
  OnClear();
  _selectedElement = nullptr;
}

void ElementInfo::SendActionMessage() const {
  DiContainer::Get<IMessageBus>()->Fire(
      ElementActionMessage{.element = _selectedElement, .actionType = _actionType});
}

void ElementInfo::ShowPrice(CurrencySettings price) const {
  if (_costLabel) _costLabel->SetNumber(price.amount);
  if (_costTypeIcon) {
    _costTypeIcon->SetSprite(DiContainer::Get<IConfigsService>()->GetCurrencyIcon(price.currency));
  }
}

void ElementInfo::EnableButton(bool enabled) const {
  if (_button) _button->SetInteractable(enabled);
}

void ElementInfo::ShowButton(bool shown) const {
  if (_button) _button->Object().SetActive(shown);
}

}  // namespace paws::merge
