#pragma once

namespace paws::merge {

/// The parts of the saved game, as flags. Each has a file.
enum class GameSaveType {
  Field = 1,
  Inventory = 2,
  User = 4,
  Stock = 8,
  EvolutionsProgress = 16,
  All = 31,
};

class IGameSaveService {
 public:
  virtual ~IGameSaveService() = default;
  /// Says that a part changed. The policy decides when to write it.
  virtual void Save(GameSaveType saveType) = 0;
  /// Writes everything queued before it returns, after the writes under way. False when a write
  /// failed, or the game has not loaded yet. Called before the key-value store forgets a gain
  /// that moved into the puzzle: after a failure, the store is not written until the puzzle is.
  virtual bool Flush() = 0;
};

}  // namespace paws::merge
