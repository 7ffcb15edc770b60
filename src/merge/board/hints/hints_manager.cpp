/*
 * Counts time while hints are available and, at each configured interval, searches the board for
 * two elements of one kind and puts their views in the hint state. While a pair is showing, no
 * time is counted; updates check instead whether the hint has ended. Messages switch the search on
 * and off, or end a hint early.
 */
#include "merge/board/hints/hints_manager.h"

#include <algorithm>
#include <map>

#include "framework/helpers/list_extensions.h"
#include "framework/messages/message_bus.h"
#include "merge/board/elements/field_element_presenter.h"
#include "merge/board/field/field_cell_component.h"
#include "merge/board/field/field_logic_model.h"
#include "merge/model/configs/configs_service.h"
#include "merge/model/puzzle_keys.h"
#include "platform/core/time.h"
#include "platform/storage/prefs.h"

namespace paws::merge {

void HintsManager::Introduce(Injector& inject) { inject(_messageBus, _field, _configsService); }

void HintsManager::Initialize() {
  _messageBus->AddListener(this, &HintsManager::OnLoaded);
  _messageBus->AddListener(this, &HintsManager::OnActivate);
  _messageBus->AddListener(this, &HintsManager::OnReset);
}

void HintsManager::Dispose() {
  _messageBus->RemoveListener(this, &HintsManager::OnLoaded);
  _messageBus->RemoveListener(this, &HintsManager::OnActivate);
  _messageBus->RemoveListener(this, &HintsManager::OnReset);
}

void HintsManager::Update() {
  if (Available()) {
    _time += Time::Delta();
    if (_time < _configsService->GetHintsConfig().interval) return;
    // The count restarts whether or not a pair is found, so a board without one is searched once
    // per interval and not on every frame.
    _time = 0;
    FindCandidates();
  } else if (_animationInProcess && HasHintEnded()) {
    ResetHint();
  }
}

void HintsManager::OnActivate(const ActivateHintsMessage& message) {
  _active = message.active;
  if (!_active) ResetHint();
}

void HintsManager::OnReset(const ResetHintsMessage& /*message*/) {
  ResetHint();
  Prefs::SetInt(PuzzleKeys::kAnimation, 0);
}

void HintsManager::FindCandidates() {
  // The first pair met wins, so the shuffled order lets the hint fall on different pairs of the
  // same board.
  const std::vector<int> rows = ListExtensions::GenerateShuffledArray(_field->fieldHeight);
  const std::vector<int> columns = ListExtensions::GenerateShuffledArray(_field->fieldWidth);
  std::map<const ElementConfig*, FieldElementPtr> firstOfKind;
  for (const int row : rows) {
    for (const int column : columns) {
      const FieldElementPtr element = _field->ElementAt(GridPoint::Create(row, column));
      // An element with nothing after it in its evolution has nothing to merge into, so it is
      // passed over like an empty cell.
      if (!element || FieldElementExtensions::GetNextInEvolution(*element) == nullptr) continue;

      // Kinds are told apart by the address of their config. For a new kind, operator[] inserts a
      // null partner, which the next lines fill in.
      FieldElementPtr& partner = firstOfKind[&element->Config()];
      if (!partner) {
        // Keeping only the first of a kind is enough, as a pair fails only when both are blocked.
        // With blocked, blocked, free in that order, the first and the third are shown.
        partner = element;
      } else if (!partner->infoParameters.isBlocked || !element->infoParameters.isBlocked) {
        ShowHint(*partner, *element);
        return;
      }
    }
  }
}

void HintsManager::ShowHint(const FieldElement& first, const FieldElement& second) {
  // Both elements must have a cell and a view by now: the lookup throws without a cell, and the
  // views are used below without a test.
  _candidates = {_field->cellComponents.at(first.Point())->FieldElementPresenter(),
                 _field->cellComponents.at(second.Point())->FieldElementPresenter()};
  _animationInProcess = true;
  for (const auto& candidate : _candidates) candidate->SetState(FieldElementState::Hint);
  Prefs::SetInt(PuzzleKeys::kAnimation, 1);
}

bool HintsManager::HasHintEnded() const {
  const auto isGone = [](const auto& candidate) { return !candidate; };
  const auto isIdle = [](const auto& candidate) {
    return candidate->State() == FieldElementState::Idle;
  };
  // The test for a missing view comes first, since isIdle dereferences both. One lost view ends
  // the hint, but a hint with both views ends only when both are idle.
  return std::ranges::any_of(_candidates, isGone) || std::ranges::all_of(_candidates, isIdle);
}

void HintsManager::ResetHint() {
  // Empties the member before the views change state. With no hint showing, both entries are null
  // and are skipped, so this may be called at any time.
  for (const auto& candidate : std::exchange(_candidates, {})) {
    if (candidate) candidate->SetState(FieldElementState::Idle);
  }
  _animationInProcess = false;
}

}  // namespace paws::merge
