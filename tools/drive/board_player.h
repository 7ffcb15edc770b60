#pragma once

#include <string>
#include <string_view>

#include "drive/driver.h"
#include "framework/messages/message_bus.h"
#include "merge/board/field/field_logic_model.h"

namespace paws::merge {

class IFieldElementPresenter;
struct UserServiceModel;

/// Sets the puzzle's board up and plays on it, for tests and benchmarks. A kind of element is named
/// by its place under Configs/Elements, such as "Garden#Seed".
class BoardPlayer {
 public:
  /// The order level it plays: the first that brings no prompts of its own.
  static constexpr int kLevel = 3;

  /// Enters the puzzle as a player who is past the first lesson, and waits for its board: by the
  /// "Puzzle" button, or if the run started in no scene, by loading it alone. A prize card that
  /// waits to be claimed may cover the board.
  explicit BoardPlayer(Driver& driver);

  static const ElementConfig* Kind(std::string_view kind);
  static FieldLogicModel& Field() { return *DiContainer::Get<FieldLogicModel>(); }
  static UserServiceModel& User();
  static IMessageBus& Bus() { return *DiContainer::Get<IMessageBus>(); }
  static SceneObject& Cell(GridPoint point);
  /// Null for an empty cell.
  static IFieldElementPresenter* ViewAt(GridPoint point);
  static const ElementConfig* KindAt(GridPoint point);
  static int Count(std::string_view kind);

  // These change the board as a rule would, without the pointer.
  static void Put(const ElementConfig& kind, GridPoint point, bool locked = false);
  static void Put(std::string_view kind, GridPoint point, bool locked = false) {
    Put(*Kind(kind), point, locked);
  }
  static void Remove(GridPoint point);
  static void Clear();
  static void FillWith(std::string_view kind);

  void Tap(GridPoint point, int times = 1);
  void Drag(GridPoint from, GridPoint to) { _driver.Drag(Cell(from), Cell(to)); }
  /// Runs until nothing is in flight.
  void Settle();

 private:
  Driver& _driver;
};

}  // namespace paws::merge
