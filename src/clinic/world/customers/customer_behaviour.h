#pragma once

#include "clinic/world/characters/character.h"
#include "clinic/world/customers/customer_states.h"
#include "platform/content/scene_event.h"

namespace paws::clinic {

class ElementIndicatorBehaviour;
class TableBehaviour;
class Zone;

/// A guest who sits at a table for a while, thinking of something from the puzzle. Pooled.
class CustomerBehaviour final : public Character {
 public:
  static void Describe(Schema<CustomerBehaviour>& schema);

  /// Begins a new life by taking a free seat of the zone.
  void Initialise(Zone& zone);
  /// Sends it away.
  void LeavingCustomer();
  /// For one who is at its table as the game begins: it stands for a visit from before the game
  /// last ended, and pays nothing when it goes. Call it after `Initialise`.
  void WaiveFee() { _hasPaid = true; }
  /// Shrinks away and goes back to the pool.
  void DisableCustomer();

  Zone& GetZone() const { return *_zone; }
  CustomerState State() const { return _machine->CurrentState(); }
  /// From a second after it sat down until it is sent away.
  bool IsSitting() const { return _isSitting; }
  /// Whether it takes its seat without walking there. Set it before `Initialise`.
  bool WarpToTable() const { return _warpToTable; }
  void SetWarpToTable(bool warp) { _warpToTable = warp; }

  TableBehaviour* GetTargetTable() const { return _tableBehaviour; }
  int GetTargetSeatIndex() const { return _seatIndex; }
  void SetTargetTable(TableBehaviour& table);
  void SetTargetSeatIndex(int index) { _seatIndex = index; }

  /// Shows the bubble.
  void OnCustomerSitOnTable();
  /// Gives up its seat and its bubble.
  void OnCustomerLeaving();
  /// Pays into the zone's money stack, at most once a visit.
  void OnCustomerServed();

 private:
  BaseStateBehaviour* ActiveState() const override;
  void OnDisabled() override;
  void RemoveBubble();

  /// Raised when it gets up from a seat on which it had settled.
  SceneEvent _onVisitEnded;

  Ref<Zone> _zone;
  Ref<TableBehaviour> _tableBehaviour;
  int _seatIndex = -1;
  Ref<ElementIndicatorBehaviour> _elementIndicatorBehaviour;
  bool _warpToTable = false;
  bool _isSitting = false;
  bool _hasPaid = false;
  std::unique_ptr<CustomerStateMachineController> _machine;
};

}  // namespace paws::clinic
