#pragma once

#include <functional>
#include <string>

#include "drive/driver.h"
#include "merge/model/field/field_element.h"
#include "shell/orders/order_levels.h"

namespace paws::merge {
struct FieldLogicModel;
}

namespace paws::test {

/// Plays the order levels at a brisk human pace, by taps, drags and waiting alone and without
/// advertisements. It reads the game's models where a player would look at the screen.
class OrderSolver {
 public:
  /// What one level took.
  struct Effort {
    int taps = 0;
    int drags = 0;
    double seconds = 0;
  };

  explicit OrderSolver(Driver& player) : _player(player) {}

  /// From the menu or the clinic, until the board can be played.
  void EnterPuzzle();
  /// The same, when something else has asked for the puzzle.
  void AwaitBoard();
  /// Makes one move, or waits a moment when there is none to make.
  void Move();
  /// Moves until the level's number changes. Throws a `DriveError` when that takes too long.
  Effort FinishLevel();
  /// Claims the level's prizes and goes on to the clinic.
  void ClaimAndLeave();
  /// All three of these.
  Effort PlayLevel();

 private:
  using Test = std::function<bool(const merge::FieldElement&)>;

  bool Serve();
  bool LevelUp();
  bool PlaceReward();
  bool OpenGenerator();
  bool UseConsumable();
  bool Merge();
  bool MakeRoom();
  bool Generate();

  /// The kinds on the cards, those of the first card first.
  shell::ElementKinds Ordered() const;
  /// The first element that is free to use and passes `test`, or null.
  const merge::FieldElement* Find(const Test& test) const;
  int FreeCells() const;
  void Tap(const Target& target);
  void Select(merge::GridPoint point);
  Target Cell(merge::GridPoint point) const;

  Driver& _player;
  const merge::FieldLogicModel* _field = nullptr;
  Effort _effort;
};

}  // namespace paws::test
