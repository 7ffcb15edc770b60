/*
 * Registers the puzzle's message types with the static MessageBus, in one function whose calls
 * follow the header's groups: start-up, input, board, generators and the player's state.
 * Registration is by type, so a new message struct in the header takes effect here only once its
 * name is added to one of these lists.
 */
#include "merge/model/messages.h"

namespace paws::merge {

void DefineMessages() {
  MessageBus::DefineMessage<StartGameMessage, LoadedGameMessage, PrepareGameMessage>();
  MessageBus::DefineMessage<ClickElementMessage, EndDragElementMessage, ElementActionMessage,
                            SelectedElementMessage, ResetSelectionMessage, ActivateHintsMessage,
                            ResetHintsMessage>();
  MessageBus::DefineMessage<CreateElementMessage, RemoveElementMessage, MergeElementsMessage,
                            SplitElementMessage, SwapElementsMessage, ResetPositionMessage,
                            UnlockElementMessage, MoveElementMessage>();
  MessageBus::DefineMessage<CheckGeneratorMessage, GeneratorOpenStartMessage,
                            GeneratorOpenedMessage, GeneratorRestoredMessage, GeneratorBusyMessage,
                            FieldFullMessage>();
  MessageBus::DefineMessage<EnergyRestoredMessage, StartChargingMessage, SkipTimeMessage,
                            LevelUpMessage, LevelUpdatedMessage, RemoveFromInventoryMessage,
                            UpdateStockMessage>();
}

}  // namespace paws::merge
