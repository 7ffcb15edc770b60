/*
 * Shows the next element of the stock on a button and sends it to a free board cell when tapped.
 * TopPanelComponent calls Initialize once the game has loaded; from then on each
 * UpdateStockMessage and each tap leads back to ShowOldest, which rebuilds the icon from the stock
 * service. The board is changed only by firing CreateElementMessage.
 */
#include "merge/board/panels/elements_stock_component.h"

#include "framework/messages/message_bus.h"
#include "merge/model/configs/field_element_icon_component.h"
#include "merge/model/field/game_field_service.h"
#include "merge/model/messages.h"
#include "merge/model/player/elements_stock_service.h"
#include "platform/content/schema.h"
#include "platform/core/log.h"
#include "platform/ui/button.h"
#include "shell/rewards/reward_level.h"
#include "shell/rewards/reward_list.h"

namespace paws::merge {

void ElementsStockComponent::Describe(Schema<ElementsStockComponent>& schema) {
  schema.Field("elementButton", &ElementsStockComponent::_elementButton).Required();
  schema.Field("elementContainer", &ElementsStockComponent::_elementContainer).Required();
  // The reward list and the reward level are optional; Initialize skips whichever is not set.
  schema.Field("rewardList", &ElementsStockComponent::_rewardList);
  schema.Field("rewardLevel", &ElementsStockComponent::_rewardLevel);
}

void ElementsStockComponent::Initialize() {
  Injector()(_messageBus, _fieldService, _stockService);
  _elementButton->OnClick().Add(this, &ElementsStockComponent::PopElement);
  // Registered before the rewards load, so a stock update fired during loading is already heard.
  _messageBus->AddListener<UpdateStockMessage>(this, &ElementsStockComponent::ShowOldest);
  // First, since it adds what was won outside the puzzle to the stock.
  if (_rewardList != nullptr) _rewardList->LoadData();
  ShowOldest();
  if (_rewardLevel) _rewardLevel->UpdateView();
}

void ElementsStockComponent::SetupElement(const ElementConfig* elementConfig) {
  // The old icon goes before a new one is made, so the container does not collect icons.
  if (_icon) _icon->Destroy();
  // Works both ways: null switches the object off, and the next element that arrives switches it
  // on again.
  Object().SetActive(elementConfig != nullptr);
  if (elementConfig == nullptr) return;
  _icon = &FieldElementIconComponent::Create(*elementConfig, _elementContainer).Object();
}

void ElementsStockComponent::PopElement() {
  const ElementConfig* element = _stockService->GetNext();
  const auto cell = _fieldService->GetFreeCell();
  // Both are checked before anything changes, so with a full board the element stays in the stock
  // and on the button.
  if (element == nullptr || !cell) return;
  FlyTo(element, *cell);
  // GetNext only looks at the entry; this takes it out. Without it the next tap would create the
  // same element again.
  _stockService->Remove();
  ShowOldest();
}

void ElementsStockComponent::AddElementMine(const ElementConfig* element, GridPoint point) {
  Log::Info("hello");
  FlyTo(element, point);
}

void ElementsStockComponent::ShowOldest() { SetupElement(_stockService->GetNext()); }

void ElementsStockComponent::FlyTo(const ElementConfig* element, GridPoint point) const {
  // The element is created for its target cell at once, while the message carries the container's
  // position as the start of its flight.
  _messageBus->Fire(
      CreateElementMessage{.newElement = _fieldService->CreateNewElement(element, point, false),
                           .fromPosition = _elementContainer->GetTransform().Position(),
                           .toPoint = point});
}

void TopPanelComponent::Describe(Schema<TopPanelComponent>& schema) {
  schema.Field("stockComponent", &TopPanelComponent::_stockComponent).Required();
}

void TopPanelComponent::OnStarted() {
  // Registered here on the stock component's behalf, because an inactive object cannot be relied
  // on to run its own start.
  DiContainer::Get<IMessageBus>()->AddListener<LoadedGameMessage>(
      _stockComponent.Get(), &ElementsStockComponent::Initialize);
}

}  // namespace paws::merge
