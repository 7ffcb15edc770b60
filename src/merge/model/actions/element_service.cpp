/*
 * Carries out the player's actions on a board element: selling, unlocking, splitting and deleting.
 * The paid ones check payment before they change anything, and the results are announced over the
 * message bus. Selling and deleting share one removal path, which also resets the selection.
 */
#include "merge/model/actions/element_service.h"

#include "merge/model/field/game_field_service.h"
#include "merge/model/player/currency_service.h"
#include "merge/model/saves/game_save_service.h"
#include "shell/puzzle/game_manager.h"

namespace paws::merge {

void ElementService::Introduce(Injector& inject) {
  inject(_currencyService, _fieldService, _messageBus, _saveService);
}

void ElementService::TrySell(const FieldElementPtr& element) {
  _currencyService->Sell(element->Config().CommonSettings().sellCostSettings);
  Remove(*element);
}

void ElementService::TryUnlock(const FieldElementPtr& element) {
  if (!_currencyService->TryPay(element->Config().CommonSettings().unlockCostSettings)) {
    if (auto* manager = shell::GameManager::Instance()) manager->ShowLowCash();
    return;
  }
  // The flag is cleared before the save and the message, so that both the saved field and the
  // listeners see the element unlocked.
  element->infoParameters.isBlocked = false;
  _saveService->Save(GameSaveType::Field);
  _messageBus->Fire(UnlockElementMessage{.element = element});
}

void ElementService::TrySplit(const FieldElementPtr& element) {
  const std::optional<GridPoint> freeCell = _fieldService->GetFreeCell();
  const ElementConfig* previous = FieldElementExtensions::GetPreviousInEvolution(*element);
  // Checked before payment, so the player isn't charged when there is no free cell or no earlier
  // step in the chain.
  if (!freeCell || previous == nullptr) return;
  if (!_currencyService->TryPay(element->Config().CommonSettings().splitCostSettings)) return;
  // The first half is created at the element's own point and the second in the free cell. Braces
  // evaluate in order, so the first is made first.
  _messageBus->Fire(SplitElementMessage{
      .splitElement1 = _fieldService->CreateNewElement(previous, element->Point(), false),
      .splitElement2 = _fieldService->CreateNewElement(previous, *freeCell, false)});
  _messageBus->Fire<ResetSelectionMessage>();
}

void ElementService::TryDelete(const FieldElementPtr& element) {
  if (!element->generatorParameters && !element->infoParameters.isBlocked) Remove(*element);
}

// Names the element by its point alone, so that must still be its current position.
void ElementService::Remove(const FieldElement& element) {
  _messageBus->Fire(RemoveElementMessage{.removeAtPoint = element.Point()});
  _messageBus->Fire<ResetSelectionMessage>();
}

}  // namespace paws::merge
