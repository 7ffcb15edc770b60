/*
 * Drives a visit from state to state: entering claims a free seat and walks or warps to it,
 * sitting waits out a random stay, and leaving walks to the spawn position and has the customer
 * shrink away. These states switch onward from their own `Update`, so a visit advances only while
 * the customer is updated. A seat is occupied from the moment it is chosen until
 * `OnCustomerLeaving` frees it.
 */
#include "clinic/world/customers/customer_states.h"

#include "clinic/progression/tutorial/tutorial_controller.h"
#include "clinic/world/customers/customer_behaviour.h"
#include "clinic/world/game/game_controller.h"
#include "clinic/world/spawner/animal_spawner.h"
#include "clinic/world/tables/table_behaviour.h"
#include "clinic/world/zones/zone.h"
#include "platform/animation/animator.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "shell/puzzle_progress.h"

namespace paws::clinic {
namespace {

// How much of the way may be left when the customer is handed to its table.
constexpr float kTableReach = 8;
constexpr float kBubbleDelay = 1;
constexpr float kSceneEventDelay = 2;
constexpr int kShortestStay = 30;  // seconds
constexpr int kLongestStay = 59;

using CustomerStateBehaviour = StateBehaviour<CustomerStateMachineController>;

// Stands still and has no `Update`, so only a call from elsewhere ends it. Registered for both
// `Disabled` and `Waiting`.
class CustomerWaitingStateBehaviour final : public CustomerStateBehaviour {
 public:
  using CustomerStateBehaviour::CustomerStateBehaviour;

  void OnStateActivated() override { Parent().StopMovement(); }
};

class CustomerEnteringStateBehaviour final : public CustomerStateBehaviour {
 public:
  using CustomerStateBehaviour::CustomerStateBehaviour;

  void OnStateActivated() override { ChooseTable(); }

  void Update() override {
    CustomerBehaviour& customer = Parent();
    if (!_isTableFound) return;
    // With no table to go to any more, another is chosen and a seat claimed there.
    if (customer.GetTargetTable() == nullptr) {
      ChooseTable();
    } else if (customer.WarpToTable() || customer.HasArrived(kTableReach)) {
      // The agent goes off before the table takes the customer over, so that it does not steer
      // during the seating.
      customer.StopMovement();
      customer.GetTargetTable()->PlaceCustomer(customer, customer.GetTargetSeatIndex());
      SetState(CustomerState::Sitting);
    }
  }

 private:
  void ChooseTable() {
    CustomerBehaviour& customer = Parent();
    customer.StopMovement();
    TableBehaviour* table = customer.GetZone().GetRandomFreeTable();
    _isTableFound = table != nullptr;
    if (!_isTableFound) return;
    customer.SetTargetTable(*table);
    customer.SetTargetSeatIndex(table->GetFreeSeatIndex());
    // Claimed before the walk begins, so that a customer who chooses meanwhile is not given the
    // same seat.
    table->MarkSeatAsOccupied(customer.GetTargetSeatIndex());
    // A room that has just opened is not on the mesh yet, and an agent would snap to the next room.
    if (!customer.WarpToTable()) customer.SetTargetPosition(table->GetTransform().Position());
  }

  bool _isTableFound = false;
};

class CustomerSittingStateBehaviour final : public CustomerStateBehaviour {
 public:
  using CustomerStateBehaviour::CustomerStateBehaviour;

  void OnStateActivated() override {
    ScheduleSceneEvent();
    Parent().GetAnimator().SetBool("Sit", true);
    _bubble = Tween::After(&Parent(), kBubbleDelay, &CustomerBehaviour::OnCustomerSitOnTable);
    // A whole number of seconds: seated at 100 with 45 drawn, the customer leaves at the first
    // update after 145.
    _actionTime = Time::Now() + Random::Range(kShortestStay, kLongestStay + 1);
  }

  void OnStateDisabled() override {
    // One sent away within the first second gets no bubble and never counts as sitting.
    _bubble.Kill();
    Parent().GetAnimator().SetBool("Sit", false);
  }

  void Update() override {
    if (Time::Now() > _actionTime) CustomerServedCallback();
  }

 private:
  // Pays nothing itself. The switch runs `OnCustomerLeaving`, which raises the visit's end for one
  // who had settled.
  void CustomerServedCallback() const { SetState(CustomerState::Leaving); }

  // Raises one event or none: `tutorialOnce` while the puzzle tutorial is not done, and afterwards
  // `playBtnInvoke`, except at the stage `PickMoney`. The delay belongs to the game and not to the
  // customer, so leaving early does not cancel it.
  static void ScheduleSceneEvent() {
    GameController* game = GameController::Instance();
    if (!shell::PuzzleProgress::IsTutorialDone()) {
      Tween::After(game, kSceneEventDelay, [game] { game->tutorialOnce.Raise(); });
    } else if (TutorialController::CurrentTutorialStage() != TutorialStage::PickMoney) {
      Tween::After(game, kSceneEventDelay, [game] { game->playBtnInvoke.Raise(); });
    }
  }

  Tween _bubble;
  double _actionTime = 0;
};

class CustomerLeavingStateBehaviour final : public CustomerStateBehaviour {
 public:
  using CustomerStateBehaviour::CustomerStateBehaviour;

  void OnStateActivated() override {
    // Has to come first: it kills a hop still under way, which would otherwise move the customer
    // against its agent.
    Parent().OnCustomerLeaving();
    Parent().SetTargetPosition(Parent().GetZone().GetAnimalSpawner()->CustomerSpawnPosition());
  }

  void Update() override {
    if (Parent().HasArrived()) Parent().DisableCustomer();
  }
};

}  // namespace

// Runs before the first `SetState`, which throws for a state that has no entry here.
void CustomerStateMachineController::RegisterStates() {
  RegisterState(std::make_unique<CustomerWaitingStateBehaviour>(*this), State::Disabled);
  RegisterState(std::make_unique<CustomerEnteringStateBehaviour>(*this), State::Entering);
  RegisterState(std::make_unique<CustomerWaitingStateBehaviour>(*this), State::Waiting);
  RegisterState(std::make_unique<CustomerSittingStateBehaviour>(*this), State::Sitting);
  RegisterState(std::make_unique<CustomerLeavingStateBehaviour>(*this), State::Leaving);
}

}  // namespace paws::clinic
