#pragma once

#include "merge/model/field/grid_point.h"
#include "platform/scene/component.h"
#include "shell/orders/order_levels.h"

namespace paws::merge {
struct FieldLogicModel;
}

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
  void RemoveTutorialSign();

 private:
  void OnEnabled() override;
  Routine BeginWhenLoaded();
  Routine ScanRepeatedly();
  void Scan();
  void LockForTutorial();

  Ref<CustomerManager> _customerManager;

  merge::FieldLogicModel* _fieldLogicModel = nullptr;
  RoutineHandle _markElementsDelayRoutine;
};

}  // namespace paws::shell
