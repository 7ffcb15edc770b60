/*
 * Shows the player's level and the prizes for the next one, and runs the level-up sequence. A
 * click becomes levelUpEvent, which the presenter turns into a LevelUpMessage; it then waits for
 * LevelUpdatedMessage before it hands out anything. At that point the prizes shown go into the
 * stock and fly there, and the last landing shows the next level. The list of prizes and the count
 * of those in flight carry the state between these steps.
 */
#include "merge/board/windows/user_info_window.h"

#include <fmt/core.h>

#include "framework/ui/sliced_filled_image.h"
#include "merge/board/effects/effects_factory.h"
#include "merge/board/effects/motion_effects.h"
#include "merge/board/factories/element_info_factory.h"
#include "merge/board/windows/element_info_items.h"
#include "merge/board/windows/element_info_window.h"
#include "merge/model/messages.h"
#include "merge/model/player/elements_stock_service.h"
#include "merge/model/player/user_progress_service.h"
#include "merge/model/player/user_service_model.h"
#include "platform/content/schema.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace paws::merge {

void UserProgressComponent::Describe(Schema<UserProgressComponent>& schema) {
  schema.Field("levelValue", &UserProgressComponent::_levelValue).Required();
  schema.Field("progressText", &UserProgressComponent::_progressText).Required();
  schema.Field("progressImage", &UserProgressComponent::_progressImage).Required();
}

void UserProgressComponent::UpdateProgress(int level, int currentExp, int nextExp) {
  _levelValue->SetNumber(level);
  _progressText->SetText(fmt::format("{0}/{1}", currentExp, nextExp));
  // The casts keep the fraction: 30 of 120 fills 0.25 of the bar, where integer division would
  // give 0.
  _progressImage->SetFillAmount(static_cast<float>(currentExp) / static_cast<float>(nextExp));
}

void UserInfoWindow::Describe(Schema<UserInfoWindow>& schema) {
  schema.Extends<WindowBase>();
  schema.Field("levelUpButton", &UserInfoWindow::_levelUpButton).Required();
  schema.Field("prizesContainer", &UserInfoWindow::_prizesContainer).Required();
  schema.Field("userProgressComponent", &UserInfoWindow::_userProgressComponent).Required();
}

void UserInfoWindow::EnableLevelUpButton(bool enable) { _levelUpButton->SetInteractable(enable); }

void UserInfoWindow::UpdateProgress(int level, int currentExp, int nextExp) {
  _userProgressComponent->UpdateProgress(level, currentExp, nextExp);
}

void UserInfoWindow::OnOpenFinished() {
  WindowBase::OnOpenFinished();
  // Subscribed only now, so clicks during the opening raise nothing. Close removes the handler
  // again.
  _levelUpButton->OnClick().Add(this, &UserInfoWindow::OnLevelUpClicked);
}

void UserInfoWindow::Close() {
  WindowBase::Close();
  _levelUpButton->OnClick().RemoveAll(this);
}

void UserInfoPresenter::OnInitialize(const IWindowArgs* /*args*/) {
  _userProgressService = DiContainer::Get<IUserProgressService>();
  // Has to be matched by the removal in OnDestroyWindow, or the bus would keep a handler for a
  // presenter whose window is gone.
  _messageBus->AddListener<LevelUpdatedMessage>(this, &UserInfoPresenter::OnLevelUpdated);
  View().levelUpEvent.Add(this, [this] { _messageBus->Fire<LevelUpMessage>(); });
  ShowLevel();
}

void UserInfoPresenter::OnDestroyWindow() {
  _messageBus->RemoveListener<LevelUpdatedMessage>(this, &UserInfoPresenter::OnLevelUpdated);
  // Their flights end with the window, but they are in the stock already.
  if (_prizesInFlight > 0) _messageBus->Fire<UpdateStockMessage>();
}

// Appends to _prizes without clearing it, so the list must be empty on entry. It is at the start,
// and OnLevelUpdated empties it before the next call.
void UserInfoPresenter::ShowLevel() {
  const auto* user = DiContainer::Get<UserServiceModel>();
  View().EnableLevelUpButton(_userProgressService->CanLevelUp());
  View().UpdateProgress(user->level.Value(), user->experience.Value(),
                        _userProgressService->GetCurrentLevelMaxExp());

  auto* factory = DiContainer::Get<IElementInfoFactory>();
  for (const ElementConfig* element : _userProgressService->GetLevelUpPrizes()) {
    auto* item = factory->CreateElementWindowItem(*element, ElementInfoType::UserProgressWindow,
                                                  false, View().PrizesContainer());
    if (item == nullptr) continue;
    item->ClickEvent().Add(this, [element] { ElementInfoPresenter::Open(*element, true); });
    _prizes.push_back({item, element});
  }
}

void UserInfoPresenter::OnLevelUpdated() {
  // Stays off during the flights; ShowLevel decides anew whether another level can be won.
  View().EnableLevelUpButton(false);

  // The full count is set before any flight starts, so an early landing can't bring it to zero
  // while others are still to be launched. With 3 prizes, only the third landing finishes.
  _prizesInFlight = static_cast<int>(_prizes.size());
  // The exchange leaves _prizes empty for the next level, while the loop goes through the old
  // list.
  for (const Prize& prize : std::exchange(_prizes, {})) {
    DiContainer::Get<IElementsStockService>()->Add(prize.element);
    // Captures the item by value, because the list being looped over is gone once this function
    // returns.
    const auto land = [this, item = prize.item] {
      item->Object().Destroy();
      if (--_prizesInFlight == 0) OnPrizesDelivered();
    };
    DiContainer::Get<IEffectsFactory>()->CreateEffect<MoveToUiEffect>(
        prize.item->GetTransform(),
        {.fromPosition = prize.item->GetTransform().Position(),
         .targetInHud = HudPanelType::ElementStock,
         .overriddenName = "Move To Stock"},
        {this, land});
  }
  // Without prizes there is no landing to finish the sequence, so the next level is shown from
  // here.
  if (_prizesInFlight == 0) OnPrizesDelivered();
}

// The stock received the prizes before their flights, but its update message waits until the last
// one has landed.
void UserInfoPresenter::OnPrizesDelivered() {
  ShowLevel();
  _messageBus->Fire<UpdateStockMessage>();
}

}  // namespace paws::merge
