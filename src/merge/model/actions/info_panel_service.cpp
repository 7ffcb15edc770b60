/*
 * Receives the panel's actions as messages and passes each to the element service or the
 * generators service. An action that skips charging is acknowledged first, whatever has become of
 * its element. After that, one shared check drops actions whose element is missing, used up or off
 * the board, so the service calls below it rely on an element that is present.
 */
#include "merge/model/actions/info_panel_service.h"

#include "merge/board/field/field_logic_model.h"
#include "merge/model/actions/element_service.h"
#include "merge/model/generators/generator_service.h"
#include "shell/audio/audio_manager.h"
#include "shell/puzzle/game_manager.h"

namespace paws::merge {
namespace {

// The game manager may be absent, and then only the sound is dealt with.
void AcknowledgeSkip() {
  shell::AudioManager::Instance().SkipCharging();
  if (auto* manager = shell::GameManager::Instance()) manager->CloseAdTutorial();
}

}  // namespace

void InfoPanelService::Introduce(Injector& inject) {
  inject(_elementService, _generatorsService, _field, _messageBus);
}

// Listens from here until Dispose, which has to name the same method to take the handler off.
void InfoPanelService::Initialize() {
  _messageBus->AddListener(this, &InfoPanelService::OnElementAction);
}

void InfoPanelService::Dispose() {
  _messageBus->RemoveListener(this, &InfoPanelService::OnElementAction);
}

// For example, a SkipCharging message without an element still runs AcknowledgeSkip and then stops
// at the check, whereas a Sell message without one has no effect at all.
void InfoPanelService::OnElementAction(const ElementActionMessage& message) {
  // A skip acknowledges the advert, which was watched to its end even if the generator filled up
  // meanwhile and its entry let go of it.
  const bool skips = message.actionType == ElementActionType::SkipCharging ||
                     message.actionType == ElementActionType::SkipChargingwatchVideo;
  if (skips) AcknowledgeSkip();
  const FieldElementPtr& element = message.element;
  // The null test comes first because the next one reads the element. A new action placed below
  // this line gets the same protection.
  if (!element || element->infoParameters.isUsedUp || !_field->Holds(element)) return;
  switch (message.actionType) {
    case ElementActionType::Delete:
      return _elementService->TryDelete(element);
    case ElementActionType::Sell:
      return _elementService->TrySell(element);
    case ElementActionType::Split:
      return _elementService->TrySplit(element);
    case ElementActionType::Unlock:
      return _elementService->TryUnlock(element);
    case ElementActionType::Open:
      return _generatorsService->TryOpen(element);
    case ElementActionType::SkipOpening:
      return _generatorsService->TrySkipOpening(element);
    case ElementActionType::SkipCharging:
      return _generatorsService->TrySkipCharging(element);
    case ElementActionType::SkipChargingwatchVideo:
      return _generatorsService->TrySkipChargingWatchAd(element);
    // Has no action of its own. The switch has no default, so a new action type needs its own case
    // to do anything.
    case ElementActionType::Common:
      return;
  }
}

}  // namespace paws::merge
