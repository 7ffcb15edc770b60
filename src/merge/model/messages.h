#pragma once

// Everything that travels on the puzzle's bus.

#include <cstdint>
#include <optional>

#include "framework/messages/message_bus.h"
#include "merge/model/field/field_element.h"
#include "platform/core/math.h"

namespace paws {
class SceneObject;
}

namespace paws::merge {

class FieldCellComponent;
class FieldElementView;

/// The actions of the information panel. `Delete` shares its value with `None`.
enum class ElementActionType {
  None = 0,
  Common = 1,
  SkipCharging = 2,
  SkipOpening = 4,
  Sell = 8,
  Split = 16,
  Open = 32,
  Unlock = 64,
  Delete = 0,
  SkipChargingwatchVideo = 256,
};

// Start-up.

/// The container is set up: load the game.
struct StartGameMessage : IMessage {};
/// The worker has finished with the model: build the board and play.
struct LoadedGameMessage : IMessage {};
/// Defined beside the others, though nothing fires it and nobody listens.
struct PrepareGameMessage : IMessage {};

// The player's input.

struct ClickElementMessage : IMessage {
  Ref<FieldCellComponent> cell;
};
struct EndDragElementMessage : IMessage {
  GridPoint fromPoint;
  /// Whatever was under the pointer, if anything.
  Ref<SceneObject> toSceneObject;
  /// On the screen.
  Vec2 position{0};
};
struct ElementActionMessage : IMessage {
  FieldElementPtr element;
  ElementActionType actionType = ElementActionType::None;
};
struct SelectedElementMessage : IMessage {
  GridPoint point;
};
struct ResetSelectionMessage : IMessage {};
/// Pauses or resumes the idle hints.
struct ActivateHintsMessage : IMessage {
  bool active = false;
};
struct ResetHintsMessage : IMessage {};

// Changes to the board.

struct CreateElementMessage : IMessage {
  FieldElementPtr newElement;
  /// The world position that it flies in from.
  std::optional<Vec3> fromPosition;
  GridPoint toPoint;
};
struct RemoveElementMessage : IMessage {
  GridPoint removeAtPoint;
};
/// Follows the removal of both merged elements; the new one stands where the target did.
struct MergeElementsMessage : IMessage {
  GridPoint from;
  FieldElementPtr newElement;
};
/// The first element replaces the one that was split, and the second takes a free cell.
struct SplitElementMessage : IMessage {
  FieldElementPtr splitElement1;
  FieldElementPtr splitElement2;
};
/// A move, in exchange for whatever stands on the other cell.
struct SwapElementsMessage : IMessage {
  GridPoint from;
  GridPoint to;
};
/// The dragged element goes back to its cell.
struct ResetPositionMessage : IMessage {
  GridPoint from;
};
struct UnlockElementMessage : IMessage {
  FieldElementPtr element;
};
/// Defined beside the others, though nothing fires it and nobody listens: moves go as swaps.
struct MoveElementMessage : IMessage {
  Ref<FieldElementView> fieldElementView;
  GridPoint fromPoint;
  GridPoint toPoint;
};

// Generators.

/// Its charge changed.
struct CheckGeneratorMessage : IMessage {
  GridPoint generatorPoint;
};
struct GeneratorOpenStartMessage : IMessage {
  GridPoint generatorPoint;
};
struct GeneratorOpenedMessage : IMessage {
  GridPoint generatorPoint;
};
/// It can drop again. Fired every frame while it goes on charging.
struct GeneratorRestoredMessage : IMessage {
  GridPoint generatorPoint;
};
/// It was tapped with nothing to drop.
struct GeneratorBusyMessage : IMessage {
  GridPoint point;
};
/// A generator was tapped with no cell free.
struct FieldFullMessage : IMessage {};

// The player's state.

/// The display's countdown reached zero.
struct EnergyRestoredMessage : IMessage {};
struct StartChargingMessage : IMessage {
  /// Seconds until the next point of energy; -1 when energy is full.
  int64_t remainingTime = 0;
};
/// Advances the running timers.
struct SkipTimeMessage : IMessage {
  int seconds = 0;
};
/// The player asks to rise a level.
struct LevelUpMessage : IMessage {};
struct LevelUpdatedMessage : IMessage {
  int nextLevelExp = 0;
};
struct RemoveFromInventoryMessage : IMessage {
  FieldElementPtr fieldElement;
};
/// The reward stock received elements.
struct UpdateStockMessage : IMessage {};

/// Gives each of these its list on the bus.
void DefineMessages();

}  // namespace paws::merge
