/*
 * Keeps the field model in step with the board by listening for create, remove, swap, split and
 * merge messages. Each handler reduces its message to one or two calls of Put, which changes the
 * model and asks for a save. Introduce must come before Initialize, and Dispose undoes the
 * subscriptions that Initialize makes.
 */
#include "merge/board/field/field_logic.h"

#include "merge/board/field/field_logic_model.h"
#include "merge/model/saves/game_save_service.h"

namespace paws::merge {

void FieldLogic::Introduce(Injector& inject) { inject(_messageBus, _model, _saveService); }

void FieldLogic::Initialize() {
  _messageBus->AddListener(this, &FieldLogic::OnCreate);
  _messageBus->AddListener(this, &FieldLogic::OnRemove);
  _messageBus->AddListener(this, &FieldLogic::OnSwap);
  _messageBus->AddListener(this, &FieldLogic::OnSplit);
  _messageBus->AddListener(this, &FieldLogic::OnMerge);
}

void FieldLogic::Dispose() {
  _messageBus->RemoveListener(this, &FieldLogic::OnCreate);
  _messageBus->RemoveListener(this, &FieldLogic::OnRemove);
  _messageBus->RemoveListener(this, &FieldLogic::OnSwap);
  _messageBus->RemoveListener(this, &FieldLogic::OnSplit);
  _messageBus->RemoveListener(this, &FieldLogic::OnMerge);
}

void FieldLogic::OnCreate(const CreateElementMessage& message) {
  Put(message.toPoint, message.newElement);
}

void FieldLogic::OnRemove(const RemoveElementMessage& message) {
  Put(message.removeAtPoint, nullptr);
}

void FieldLogic::OnSwap(const SwapElementsMessage& message) {
  // There must be an element at `from`. Its pointer is copied because the first Put replaces that
  // entry: with A at (0, 0) and B at (1, 0), B is stored at (0, 0), then A at (1, 0). If ElementAt
  // gives null, the first Put empties `from` and the swap becomes a move.
  FieldElementPtr moved = _model->fieldElements.at(message.from);
  Put(message.from, _model->ElementAt(message.to));
  Put(message.to, std::move(moved));
}

void FieldLogic::OnSplit(const SplitElementMessage& message) {
  Put(message.splitElement1->Point(), message.splitElement1);
  Put(message.splitElement2->Point(), message.splitElement2);
}

void FieldLogic::OnMerge(const MergeElementsMessage& message) {
  Put(message.newElement->Point(), message.newElement);
}

// Keeps an element's logicPosition equal to its key in the map. The position is written before the
// move, which leaves `element` null. A null element clears the point, and clearing an empty one
// changes nothing.
void FieldLogic::Put(GridPoint point, FieldElementPtr element) {
  if (element) {
    element->infoParameters.logicPosition = point;
    _model->fieldElements[point] = std::move(element);
  } else {
    _model->fieldElements.erase(point);
  }
  _saveService->Save(GameSaveType::Field);
}

}  // namespace paws::merge
