#pragma once

#include "merge/model/field/grid_point.h"
#include "platform/scene/component.h"
#include "shell/orders/order_levels.h"

namespace paws::merge {
class ElementConfig;
struct FieldLogicModel;
}  // namespace paws::merge

namespace paws::shell {

class CustomerManager;

/// The orders' side of the board: finds and tints what they ask for, and takes it on delivery.
class FieldElemetMarker final : public Component {
 public:
  static void Describe(Schema<FieldElemetMarker>& schema);

  /// Starts scanning the board, a few times a second.
  void FindAndMarkFieldElements();
  void DisableAutoFieldElementsRoutine() { _markElementsDelayRoutine.Stop(); }

  /// Removes every unblocked element of these kinds, not one of each.
  void RemoveElementsFromGrid(const ElementKinds& kinds);
  /// Does nothing for an empty cell.
  void DeleteElements(merge::GridPoint point);
  /// Clears the cell that the tutorial's sign holds, at the tutorial's end.
  void RemoveTutorialSign();

 private:
  void OnEnabled() override;
  Routine BeginWhenLoaded();
  Routine ScanRepeatedly();
  void Scan();
  void LockForTutorial();
  /// Takes the sign off a board that outlived the tutorial, such as one that started afresh later.
  void RemoveLeftoverSigns();

  Ref<CustomerManager> _customerManager;
  /// Which stands locked on the cell that the tutorial clears, so that nothing else is lost there.
  const merge::ElementConfig* _tutorialSign = nullptr;

  merge::FieldLogicModel* _fieldLogicModel = nullptr;
  RoutineHandle _markElementsDelayRoutine;
};

}  // namespace paws::shell
