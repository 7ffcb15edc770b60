/*
 * Keeps the click count that other rules read, and decides what becomes of a dragged element. A
 * drop goes from ProcessEndDrag to TryDrop, which tries TryMerge first and falls back to a swap
 * message; a false result ends in a message that resets the element's position. Changes to the
 * board go out as messages, in an order that matters.
 */
#include "merge/model/rules/field_merge_processor.h"

#include "merge/board/elements/field_element_presenter.h"
#include "merge/board/field/field_cell_component.h"
#include "merge/board/field/field_logic_model.h"
#include "merge/model/field/field_element_factory.h"
#include "merge/model/generators/generator_timing.h"
#include "merge/model/messages.h"
#include "merge/model/player/evolutions_service.h"

namespace paws::merge {
namespace {

int64_t ChargesOf(const FieldElement& generator) {
  const GeneratorParameters& state = *generator.generatorParameters;
  // Widened before the sum, so neither this addition nor that of two parents can overflow: 3
  // charged and 2 available give 5.
  return int64_t{state.chargedCount} + state.availableToDrop;
}

/// A generator that does not start full inherits its parents' charges.
void SetupNewGenerator(const FieldElement& a, const FieldElement& b, FieldElement& merged) {
  if (merged.Config().GeneratorSettings().charged) return;
  merged.generatorParameters->chargedCount = Saturate(ChargesOf(a) + ChargesOf(b));
  FieldGeneratorElementExtensions::UpdateGenerator(merged);
}

}  // namespace

FieldMergeProcessor::FieldMergeProcessor() { Injector()(_elementFactory, _evolutionsService); }

void FieldMergeProcessor::ProcessClick(FieldCellComponent& cell) {
  IFieldElementPresenter* presenter = cell.FieldElementPresenter();
  if (presenter == nullptr) return;
  ++presenter->GetModel().clicksCount;
  presenter->Select(true);
}

void FieldMergeProcessor::ProcessEndDrag(GridPoint fromPoint, SceneObject* toSceneObject) {
  if (!_field->ElementAt(fromPoint)) return;
  const auto* target = toSceneObject ? toSceneObject->Get<FieldCellComponent>() : nullptr;
  if (target == nullptr || !TryDrop(fromPoint, *target)) {
    _messageBus->Fire(ResetPositionMessage{.from = fromPoint});
  }
}

bool FieldMergeProcessor::TryDrop(GridPoint from, const FieldCellComponent& target) {
  const GridPoint to = target.Point();
  if (to == from) return false;
  // A busy occupant refuses everything, and a locked one accepts a merge but no swap. An empty
  // cell skips these tests, so the swap message also serves as a plain move.
  if (const IFieldElementPresenter* occupant = target.FieldElementPresenter()) {
    if (occupant->IsBusy()) return false;
    if (TryMerge(from, to)) return true;
    if (occupant->IsLocked()) return false;
  }
  _messageBus->Fire(SwapElementsMessage{.from = from, .to = to});
  return true;
}

bool FieldMergeProcessor::TryMerge(GridPoint from, GridPoint to) {
  const FieldElementPtr a = _field->fieldElements.at(from);
  const FieldElementPtr b = _field->fieldElements.at(to);
  const ElementConfig* next = FieldElementExtensions::GetNextInEvolution(*a);
  // Configs are compared by address, so two elements merge only when they share one config object
  // and the chain has a next step.
  if (&a->Config() != &b->Config() || next == nullptr) return false;

  const FieldElementPtr merged = _elementFactory->CreateFieldElement(next, to, false);
  _evolutionsService->UpdateProgress(next);
  if (a->generatorParameters && merged->generatorParameters) SetupNewGenerator(*a, *b, *merged);
  // Both removals go out before the merge is announced: a removal carries only a point, and sent
  // later it could hit the new element.
  _messageBus->Fire(RemoveElementMessage{.removeAtPoint = from});
  _messageBus->Fire(RemoveElementMessage{.removeAtPoint = to});
  _messageBus->Fire(MergeElementsMessage{.from = from, .newElement = merged});
  return true;
}

}  // namespace paws::merge
