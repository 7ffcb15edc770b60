/*
 * Turns a second tap on a consumable into a gain, either a change to one of the player's balances
 * or a skip of time. ProcessClick filters the tap through TappedAgain, then looks the target up in
 * a table that joins it to a balance and a panel. A balance changes and is queued for saving
 * before the flight starts, and the element leaves the board through Remove when the effect calls
 * back.
 */
#include "merge/model/rules/field_consumable_processor.h"

#include <algorithm>

#include "merge/board/effects/effects_factory.h"
#include "merge/board/effects/motion_effects.h"
#include "merge/board/elements/field_element_presenter.h"
#include "merge/board/field/field_cell_component.h"
#include "merge/board/field/field_logic_model.h"
#include "merge/model/messages.h"
#include "merge/model/player/user_service_model.h"
#include "merge/model/saves/game_save_service.h"

namespace paws::merge {
namespace {

struct Payout {
  ConsumableTargetType target;
  Bindable<int> UserServiceModel::*balance;
  HudPanelType panel;
};

/// Every target but time.
constexpr Payout kPayouts[] = {
    {ConsumableTargetType::SoftCurrency, &UserServiceModel::softCurrency,
     HudPanelType::SoftCurrency},
    {ConsumableTargetType::HardCurrency, &UserServiceModel::hardCurrency,
     HudPanelType::HardCurrency},
    {ConsumableTargetType::Energy, &UserServiceModel::energy, HudPanelType::Energy},
    {ConsumableTargetType::Experience, &UserServiceModel::experience, HudPanelType::UserProgress},
    {ConsumableTargetType::Splitter, &UserServiceModel::splitters, HudPanelType::UserProgress},
};

}  // namespace

FieldConsumableProcessor::FieldConsumableProcessor() { Injector()(_user); }

void FieldConsumableProcessor::ProcessClick(FieldCellComponent& cell) {
  const FieldElementPtr element = TappedAgain(cell);
  if (!element || element->infoParameters.isBlocked || element->infoParameters.isUsedUp) return;
  const auto& settings = element->Config().CommonSettings().consumableSettings;
  if (!settings) return;

  _messageBus->Fire<ResetHintsMessage>();
  if (settings->target == ConsumableTargetType::Time) {
    Remove(element);
    _messageBus->Fire(SkipTimeMessage{.seconds = settings->value});
    return;
  }

  // Time has returned above, so find must meet a row here: its result is dereferenced unchecked,
  // and a new target needs its own entry.
  const Payout& payout = *std::ranges::find(kPayouts, settings->target, &Payout::target);
  NumericExtensions::ApplyOperation(_user->*payout.balance, settings->operation, settings->value);
  // Set before the flight begins, so that a tap on the element while it still lies on the board
  // fails the check above and cannot pay twice.
  element->infoParameters.isUsedUp = true;
  _saveService->Save(GameSaveType::User);
  _saveService->Save(GameSaveType::Field);

  IFieldElementPresenter& presenter = *cell.FieldElementPresenter();
  // Asked for only now: setting the effects up with the rules would tick them before the
  // generators.
  DiContainer::Get<IEffectsFactory>()->CreateEffect<MoveToUiEffectWithPresenter>(
      presenter, {.fromPosition = presenter.GetTransform().Position(), .targetInHud = payout.panel},
      {this, [this, element] { Remove(element); }});
}

void FieldConsumableProcessor::Remove(const FieldElementPtr& consumable) const {
  // The message names only a point, so without this check a late callback could remove another
  // element that now stands there.
  if (!_field->Holds(consumable)) return;
  _messageBus->Fire(RemoveElementMessage{.removeAtPoint = consumable->Point()});
  _messageBus->Fire(ResetSelectionMessage());
}

}  // namespace paws::merge
