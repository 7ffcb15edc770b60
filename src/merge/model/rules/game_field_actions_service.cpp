/*
 * Owns the rules and passes each click and each end of a drag from the message bus to all of them,
 * in the order they were added. No rule can stop the others by handling a message.
 */
#include "merge/model/rules/game_field_actions_service.h"

#include "merge/model/rules/field_consumable_processor.h"
#include "merge/model/rules/field_generation_processor.h"
#include "merge/model/rules/field_merge_processor.h"

namespace paws::merge {

void GameFieldActionsService::Initialize() {
  _messageBus->AddListener(this, &GameFieldActionsService::OnClick);
  _messageBus->AddListener(this, &GameFieldActionsService::OnEndDrag);
  // Were it later in the list, the others would read the count before this tap was added, and a
  // second tap would still look like the first.
  _fieldActionProcessors.push_back(std::make_unique<FieldMergeProcessor>());
  _fieldActionProcessors.push_back(std::make_unique<FieldGenerationProcessor>());
  _fieldActionProcessors.push_back(std::make_unique<FieldConsumableProcessor>());
}

void GameFieldActionsService::Dispose() {
  _messageBus->RemoveListener(this, &GameFieldActionsService::OnClick);
  _messageBus->RemoveListener(this, &GameFieldActionsService::OnEndDrag);
}

void GameFieldActionsService::OnClick(const ClickElementMessage& message) {
  for (const auto& rule : _fieldActionProcessors) rule->ProcessClick(*message.cell);
}

void GameFieldActionsService::OnEndDrag(const EndDragElementMessage& message) {
  for (const auto& rule : _fieldActionProcessors) {
    rule->ProcessEndDrag(message.fromPoint, message.toSceneObject);
  }
}

}  // namespace paws::merge
