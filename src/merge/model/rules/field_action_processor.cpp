/*
 * Hands the rules their shared services from the container and tells a repeated tap on a cell from
 * the one that selected it.
 */
#include "merge/model/rules/field_action_processor.h"

#include "framework/messages/message_bus.h"
#include "merge/board/elements/field_element_presenter.h"
#include "merge/board/field/field_cell_component.h"
#include "merge/board/field/field_logic_model.h"
#include "merge/model/saves/game_save_service.h"

namespace paws::merge {

FieldActionProcessorBase::FieldActionProcessorBase() {
  Injector()(_messageBus, _saveService, _field);
}

FieldElementPtr FieldActionProcessorBase::TappedAgain(const FieldCellComponent& cell) const {
  IFieldElementPresenter* presenter = cell.FieldElementPresenter();
  // With a count of 1 the tap stops here; at 2 it passes.
  if (presenter == nullptr || presenter->GetModel().clicksCount < 2) return nullptr;
  return _field->ElementAt(cell.Point());
}

}  // namespace paws::merge
