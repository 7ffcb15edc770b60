/*
 * Keeps the info panel in step with the selected board element, driven by messages from the bus. A
 * selection stores the element, and later unlock and generator messages lead to UpdatePanel, which
 * refreshes the entries only if the message concerns that element. Removal or use of the element
 * leads to ResetSelection, which returns the panel to its empty state.
 */
#include "merge/board/info_panel/element_info_panel_component.h"

#include "merge/board/field/field_logic_model.h"
#include "merge/board/info_panel/element_info.h"
#include "merge/board/windows/element_info_window.h"
#include "platform/content/schema.h"
#include "platform/ui/button.h"
#include "shell/puzzle/game_manager.h"

namespace paws::merge {

void ElementInfoPanelComponent::Describe(Schema<ElementInfoPanelComponent>& schema) {
  schema.Field("commonLabel", &ElementInfoPanelComponent::_commonLabel).Required();
  schema.Field("infoButton", &ElementInfoPanelComponent::_infoButton).Required();
  schema.Field("elementInfos", &ElementInfoPanelComponent::_elementInfos);
}

// The fold adds one listener for each listed message type. A type can join the list if it has a
// generatorPoint.
template <class... GeneratorMessages>
void ElementInfoPanelComponent::FollowGenerators() {
  (_messageBus->AddListener<GeneratorMessages>(
       this, [this](const GeneratorMessages& message) { UpdatePanel(message.generatorPoint); }),
   ...);
}

void ElementInfoPanelComponent::OnStarted() {
  using Self = ElementInfoPanelComponent;
  Injector()(_messageBus, _field);
  _infoButton->OnClick().Add(this, &Self::OnItemInfoClicked);
  _commonLabel->SetActive(true);
  _messageBus->AddListener(this, &Self::OnSelected);
  _messageBus->AddListener<ResetSelectionMessage>(this, &Self::ResetSelection);
  _messageBus->AddListener(this, &Self::OnRemoved);
  _messageBus->AddListener(this, &Self::OnUnlocked);
  FollowGenerators<GeneratorOpenStartMessage, GeneratorOpenedMessage, GeneratorRestoredMessage,
                   CheckGeneratorMessage>();
}

void ElementInfoPanelComponent::OnSelected(const SelectedElementMessage& message) {
  // Stored before the update, because UpdatePanel compares the cell's element with it.
  _selectedElement = _field->ElementAt(message.point);
  UpdatePanel(message.point);
}

void ElementInfoPanelComponent::OnRemoved(const RemoveElementMessage& message) {
  // Removals elsewhere on the board leave the selection alone. Storing an element in the inventory
  // strip also fires this message, so it ends the selection too.
  if (_selectedElement && _selectedElement->Point() == message.removeAtPoint) ResetSelection();
}

void ElementInfoPanelComponent::OnUpdate() {
  // A consumable that has paid out is gone for the player, though it holds its cell until its
  // flight to the display ends.
  if (_selectedElement && _selectedElement->infoParameters.isUsedUp) ResetSelection();
}

void ElementInfoPanelComponent::OnItemInfoClicked() const {
  // Told of the tap before the checks, so it hears of it even when no window opens.
  if (auto* manager = shell::GameManager::Instance()) manager->TutorialElementInfoClose();
  if (!_selectedElement || _selectedElement->infoParameters.isBlocked) return;
  ElementInfoPresenter::Open(_selectedElement->Config(), false);
}

void ElementInfoPanelComponent::UpdatePanel(GridPoint point) const {
  // Compares elements and not points, so a message about a cell that now holds something else is
  // ignored.
  if (!_selectedElement || _field->ElementAt(point) != _selectedElement) return;
  _infoButton->Object().SetActive(true);
  _infoButton->SetInteractable(!_selectedElement->infoParameters.isBlocked);
  _commonLabel->SetActive(false);
  // Every entry is offered the element again, since one change can end one action and begin
  // another: an unlocked element loses Unlock and may gain Sell.
  for (const auto& entry : _elementInfos) entry->TrySetup(_selectedElement);
}

void ElementInfoPanelComponent::ResetSelection() {
  // Emptied first, so OnUpdate does not reset again on the next frame for the same used-up
  // element.
  _selectedElement = nullptr;
  _infoButton->Object().SetActive(false);
  _commonLabel->SetActive(true);
  for (const auto& entry : _elementInfos) entry->Clear();
  if (auto* manager = shell::GameManager::Instance()) manager->CloseAdTutorial();
}

}  // namespace paws::merge
