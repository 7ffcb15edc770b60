/*
 * Holds what one visit of a customer needs and carries out its steps, while the state machine
 * decides when they happen. `Initialise` clears what the previous visit left and builds a new
 * machine; its states write the table and seat here, and call back to show the bubble, give up the
 * seat and shrink away.
 */
#include "clinic/world/customers/customer_behaviour.h"

#include <utility>

#include "clinic/world/items/item_controller.h"
#include "clinic/world/items/item_indicator_behaviour.h"
#include "clinic/world/spawner/animal_spawner.h"
#include "clinic/world/tables/table_behaviour.h"
#include "clinic/world/zones/zone.h"
#include "platform/content/schema.h"

namespace paws::clinic {
namespace {

constexpr Vec3 kBubbleOffset{0, 4, 2};
constexpr int kFee = 100;

}  // namespace

void CustomerBehaviour::Describe(Schema<CustomerBehaviour>& schema) {
  schema.Extends<Character>();
  schema.Field("onVisitEnded", &CustomerBehaviour::_onVisitEnded);
  schema.Operation("OnCustomerServed", &CustomerBehaviour::OnCustomerServed);
}

BaseStateBehaviour* CustomerBehaviour::ActiveState() const {
  return _machine ? _machine->ActiveStateBehaviour() : nullptr;
}

void CustomerBehaviour::Initialise(Zone& zone) {
  _zone = &zone;
  _tableBehaviour = nullptr;
  _seatIndex = -1;
  _isSitting = _hasPaid = false;
  _machine = std::make_unique<CustomerStateMachineController>();
  // Enters the first state at once, which may already write the table and the seat, so the resets
  // have to come before it.
  _machine->Initialise(*this, CustomerState::Entering);
}

void CustomerBehaviour::SetTargetTable(TableBehaviour& table) { _tableBehaviour = &table; }

void CustomerBehaviour::OnCustomerSitOnTable() {
  _elementIndicatorBehaviour = &ItemController::SpawnElementIndicator(
      _tableBehaviour->SeatPosition(_seatIndex) + kBubbleOffset);
  _isSitting = true;
}

void CustomerBehaviour::LeavingCustomer() {
  if (State() != CustomerState::Disabled) _machine->SetState(CustomerState::Leaving);
  // Cleared after the switch, because `OnCustomerLeaving` runs within it and still reads the flag
  // to decide on the event.
  _isSitting = false;
}

void CustomerBehaviour::OnCustomerLeaving() {
  // It may still be hopping onto its seat.
  Tween::KillAll(&GetTransform());
  if (_tableBehaviour) {
    _tableBehaviour->RemoveCustomer(*this);
    _tableBehaviour->MarkSeatAsFree(_seatIndex);
  }
  RemoveBubble();
  if (_isSitting) _onVisitEnded.Raise();
}

void CustomerBehaviour::OnCustomerServed() {
  // The exchange returns the old value: the first call sees false and pays 100, a later one sees
  // true and pays nothing.
  if (!std::exchange(_hasPaid, true)) _zone->OnMoneyAdded(kFee);
}

void CustomerBehaviour::DisableCustomer() {
  if (State() == CustomerState::Disabled) return;
  // Switched before the shrinking starts, so the leaving state stops polling and a second call
  // returns above.
  _machine->SetState(CustomerState::Disabled);
  ShrinkAway({this, [this] {
                _zone->GetAnimalSpawner()->OnCustomerDisabled(*this);
                Object().SetActive(false);
              }});
}

void CustomerBehaviour::OnDisabled() { RemoveBubble(); }

void CustomerBehaviour::RemoveBubble() {
  // The reference is cleared as it is used, so leaving and then being deactivated disables the
  // bubble just once.
  if (_elementIndicatorBehaviour) std::exchange(_elementIndicatorBehaviour, nullptr)->Disable();
}

}  // namespace paws::clinic
