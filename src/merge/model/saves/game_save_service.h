#pragma once

#include <string_view>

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
  /// The puzzle's name as a partner of the key-value store (`Prefs::Tie`): a key tied to it
  /// reaches the disk only in one step with the puzzle's files.
  static constexpr std::string_view kPartner = "puzzle";

  virtual ~IGameSaveService() = default;
  /// Says that a part changed. The policy decides when to write it.
  virtual void Save(GameSaveType saveType) = 0;
  /// The same for a purchase: the part, and whatever else the frame changed, is written within a
  /// second, on the worker, so that a kill cannot undo what was bought once it shows.
  virtual void SaveSoon(GameSaveType saveType) = 0;
  /// Writes everything queued before it returns, after the writes under way, in one step with the
  /// key-value store and the keys tied to the puzzle. False when that failed, a part could not be
  /// written, or the game has not loaded yet; the store then keeps what failed, and its tied keys
  /// as they were, until a later write succeeds.
  virtual bool Flush() = 0;
};

}  // namespace paws::merge
