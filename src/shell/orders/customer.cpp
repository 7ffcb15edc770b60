/*
 * Shows one order and tracks which of its elements are on the board. Elements are added first,
 * then Initialize binds the buttons, and from then on MarkElement reports changes. When the last
 * requirement is met, the card turns blue, offers its clear button and asks the manager to move it
 * to the front.
 */
#include "shell/orders/customer.h"

#include <algorithm>

#include "framework/di/di_container.h"
#include "framework/windows/window_system.h"
#include "merge/board/windows/element_info_window.h"
#include "merge/model/configs/element_config.h"
#include "merge/model/startup/game_service_model.h"
#include "platform/content/schema.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "shell/orders/customer_manager.h"
#include "shell/puzzle/game_manager.h"

namespace paws::shell {
namespace {

constexpr Color kWaitingColor{1, 1, 1, 1};
constexpr Color kFulfilledColor{0, 0, 1, 1};
constexpr int kMetMarkChild = 1;

SceneObject& SlotOf(const Button& button) { return *button.Object().Parent(); }

}  // namespace

void Customer::Describe(Schema<Customer>& schema) {
  schema.Field("clearButton", &Customer::_clearButton).Required();
  schema.Field("elementsUI", &Customer::_elementsUI).Required();
  schema.Field("customerIcon", &Customer::_customerIcon).Required();
  schema.Field("deliveredMark", &Customer::_deliveredMark).Required();
  schema.Field("allCustomerProperties", &Customer::_allCustomerProperties).Required();
}

void Customer::SetCustomerUI(int dataIndex) {
  const auto& portraits = _allCustomerProperties->allCustomers;
  // Portraits repeat when the row is longer than the list: with 4 of them, place 5 gets number 1.
  // The list must not be empty.
  _customerIcon->SetSprite(portraits[dataIndex % portraits.size()].customerIconSprite);
}

// Call it once, after the last AddElement: the marks are sized from the order here, and each call
// adds further click listeners. A fourth element would make at() throw.
void Customer::Initialize(CustomerManager& manager) {
  _customerManager = &manager;
  _markedElements.assign(_elements.size(), false);
  for (size_t i = 0; i < _elements.size(); ++i) {
    const merge::ElementConfig* element = _elements[i];
    Button& button = *_elementsUI.at(i);
    button.OnClick().Add(this, [this, element] { OnItemInfoClicked(element); });
    button.Object().Require<Image>().SetSprite(element->CommonSettings().icon);
    SlotOf(button).SetActive(true);
  }
  _clearButton->OnClick().Add(this, [this] { _customerManager->RemoveCustomer(*this); });
  CheckForRequirements();
}

void Customer::MarkElement(size_t index, bool status) {
  // The picture is set even when the status is unchanged, which brings the template's own mark
  // into line on the first report.
  SlotOf(*_elementsUI.at(index)).Child(kMetMarkChild).SetActive(status);
  if (_markedElements.at(index) == status) return;
  _markedElements[index] = status;
  CheckForRequirements();
}

// An order with no elements counts as fulfilled.
bool Customer::IsFulfilled() const { return std::ranges::count(_markedElements, false) == 0; }

SceneObject& Customer::ClearButton() const { return _clearButton->Object(); }

bool Customer::BeginDelivery() {
  // The stamp is itself the state, so a second tap cannot start another delivery.
  if (IsBeingDelivered()) return false;
  _deliveredMark->SetActive(true);
  ClearButton().SetActive(false);
  return true;
}

void Customer::CheckForRequirements() {
  // Once stamped, the card keeps its colour and hidden button, even if its elements then leave the
  // board.
  if (IsBeingDelivered()) return;
  const bool isFulfilled = IsFulfilled();
  Object().Require<Image>().SetColor(isFulfilled ? kFulfilledColor : kWaitingColor);
  ClearButton().SetActive(isFulfilled);
  if (isFulfilled) _customerManager->MoveToFront(*this);
}

void Customer::OnItemInfoClicked(const merge::ElementConfig* element) {
  // Taps before the game service has loaded are ignored.
  if (!DiContainer::Get<merge::GameServiceModel>()->isLoaded) return;
  const merge::ElementInfoArgs args(element);
  DiContainer::Get<IWindowSystem>()->OpenWindow<merge::ElementInfoPresenter>(false, true, &args);
  GameManager::Instance()->TutorialElementInfoClose();
}

}  // namespace paws::shell
