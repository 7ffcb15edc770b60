/*
 * Runs a nurse's work as a cycle of states. From waiting she either fetches an animal and puts it
 * on a table, or takes an item from a dispenser and cures a patient with it. After either job she
 * looks for the next one, and walks back to her spawn position when there is none. The walking
 * states set a destination on activation and act in Update once she is near enough. Targets can be
 * lost on the way, so the states that pursue an animal or a patient check it again before acting.
 */
#include "clinic/world/nurses/nurse_states.h"

#include <algorithm>

#include "clinic/world/animals/animal_behaviour.h"
#include "clinic/world/items/dispenser_building.h"
#include "clinic/world/level/physics_helper.h"
#include "clinic/world/nurses/nurse_behaviour.h"
#include "clinic/world/sicknesses/sickness.h"
#include "clinic/world/tables/table_behaviour.h"
#include "clinic/world/zones/zone.h"
#include "platform/core/random.h"
#include "platform/core/time.h"

namespace paws::clinic {
namespace {

constexpr float kMinDelayBeforeAction = 2;
constexpr float kMaxDelayBeforeAction = 5;
constexpr double kPathCalculationCooldown = 0.5;
constexpr float kAnimalReach = 4.5F;
constexpr float kTableReach = 8;
constexpr float kTreatmentReach = 5;

class NurseStateBehaviour : public StateBehaviour<NurseStateMachineController> {
 public:
  using StateBehaviour::StateBehaviour;

 protected:
  Zone& GetZone() const { return Parent().GetZone(); }

  /// Treats a patient or fetches one, whichever there is; `otherwise` when there is neither.
  NurseState FindJob(bool preferFetching, NurseState otherwise) const {
    // With both jobs open, `preferFetching` decides: true gives PickingAnimal, false gives
    // PickingItem. With only one open, that one is returned whatever the preference.
    const bool canFetch = GetZone().GetFreeWaitingAnimal() != nullptr;
    if (canFetch && preferFetching) return NurseState::PickingAnimal;
    if (GetZone().HasRequiredItem()) return NurseState::PickingItem;
    return canFetch ? NurseState::PickingAnimal : otherwise;
  }

  void ChooseNextJob() const {
    SetState(FindJob(Random::Range(0, 2) == 0, NurseState::ReturnToWaiting));
  }

  /// Throws her items away and goes back when the patient no longer needs them.
  bool GivesUpOn(const AnimalBehaviour* patient) const {
    // Callers must stop when the result is true, because the state has already changed. A null
    // patient counts as given up, so after false the patient can be used without another check.
    if (patient != nullptr && patient->AwaitsTreatment()) return false;
    Parent().RemoveItems(true);
    SetState(NurseState::ReturnToWaiting);
    return true;
  }
};

class WaitingStateBehaviour final : public NurseStateBehaviour {
 public:
  using NurseStateBehaviour::NurseStateBehaviour;

  void OnStateActivated() override {
    Parent().StopMovement();
    Pause();
  }

  void Update() override {
    // At time 10 with a draw of 3 she looks for work only after 13. The pause is renewed before
    // the search, so a fruitless one is not repeated every frame.
    if (Time::Now() <= _actionTime) return;
    Pause();
    if (!Parent().IsAnimalCarrying()) {
      SetState(FindJob(false, NurseState::Waiting));
    } else if (GetZone().HasFreeTable()) {
      // She may wait with an animal in her hands, when DeliveringAnimal found no table; she keeps
      // it and looks again after each pause.
      SetState(NurseState::DeliveringAnimal);
    }
  }

  void OnBodyEnter(Collider& body) override {
    if (body.HasTag(PhysicsHelper::kTagPlayer)) Parent().TurnToFace(body);
  }

 private:
  void Pause() {
    _actionTime = Time::Now() + Random::Range(kMinDelayBeforeAction, kMaxDelayBeforeAction);
  }

  double _actionTime = 0;
};

class ReturnToWaitingStateBehaviour final : public NurseStateBehaviour {
 public:
  using NurseStateBehaviour::NurseStateBehaviour;

  void OnStateActivated() override {
    Parent().SetTargetPosition(GetZone().GetNurseSpawnPosition());
  }

  void Update() override {
    if (Parent().HasArrived()) SetState(NurseState::Waiting);
  }
};

class PickAnimalStateBehaviour final : public NurseStateBehaviour {
 public:
  using NurseStateBehaviour::NurseStateBehaviour;

  void OnStateActivated() override { ChooseAnimal(); }

  void Update() override {
    // Her mark goes when somebody else takes the animal.
    if (!_target || !_target->IsBusy()) {
      ChooseAnimal();
    } else if (Time::Now() > _nextPathTime) {
      AimAtAnimal();
    } else if (Parent().HasArrived(kAnimalReach)) {
      _target->PickAnimal(Parent());
      SetState(NurseState::DeliveringAnimal);
    }
  }

 private:
  void ChooseAnimal() {
    _target = Parent().IsAnimalPickupAllowed() ? GetZone().GetFreeWaitingAnimal() : nullptr;
    if (!_target) {
      SetState(NurseState::ReturnToWaiting);
      return;
    }
    // The mark has to be set here, because Update takes its absence to mean that the animal is
    // lost and would choose again.
    _target->MarkAsBusy();
    AimAtAnimal();
  }

  // Aims at where the animal stands now. Update repeats this once more than 0.5 seconds have
  // passed, so she follows an animal that moves without asking for a path every frame.
  void AimAtAnimal() {
    _nextPathTime = Time::Now() + kPathCalculationCooldown;
    Parent().SetTargetPosition(_target->Position());
  }

  Ref<AnimalBehaviour> _target;
  double _nextPathTime = 0;
};

class DeliverAnimalStateBehaviour final : public NurseStateBehaviour {
 public:
  using NurseStateBehaviour::NurseStateBehaviour;

  void OnStateActivated() override {
    if (Parent().IsAnimalCarrying()) {
      ChooseTable();
    } else {
      SetState(NurseState::Waiting);
    }
  }

  void Update() override {
    // When every table is full she walks on and is turned away, so that she gets to other work.
    if (!HasRoom(_table) && std::ranges::any_of(GetZone().FreeTables(), HasRoom)) {
      ChooseTable();
    } else if (Parent().HasArrived(kTableReach) && Parent().IsLoadSettled()) {
      // No result is looked at: she goes on to the next job even if the table turned her away.
      _table->PlaceAnimal(Parent(), false);
      ChooseNextJob();
    }
  }

 private:
  static bool HasRoom(const TableBehaviour* table) {
    return table->NoOfAnimalsInTable() < TableBehaviour::kCapacity;
  }

  void ChooseTable() {
    _table = GetZone().GetRandomFreeTable();
    if (!_table) {
      SetState(NurseState::Waiting);
      return;
    }
    _table->MarkAsBusy();
    Parent().SetTargetPosition(_table->GetTransform().Position());
  }

  Ref<TableBehaviour> _table;
};

class DeliverItemStateBehaviour final : public NurseStateBehaviour {
 public:
  using NurseStateBehaviour::NurseStateBehaviour;

  void SetTargetAnimalBehaviour(AnimalBehaviour* animal) { _patient = animal; }

  void OnStateActivated() override {
    if (!GivesUpOn(_patient)) Parent().SetTargetPosition(_patient->Position());
  }

  // A patient lasts for one delivery, so a later activation cannot go to the previous one.
  void OnStateDisabled() override { _patient = nullptr; }

  void Update() override {
    if (GivesUpOn(_patient) || !Parent().HasArrived(kTreatmentReach)) return;
    _patient->CureAnimal(Parent());
    ChooseNextJob();
  }

 private:
  Ref<AnimalBehaviour> _patient;
};

class PickItemStateBehaviour final : public NurseStateBehaviour {
 public:
  using NurseStateBehaviour::NurseStateBehaviour;

  void OnStateActivated() override {
    _patient = GetZone().GetSickAnimal();
    const Sickness* sickness = _patient ? _patient->ActiveSickness() : nullptr;
    _dispenser = sickness != nullptr ? GetZone().GetDispenser(sickness->RequiredItem()) : nullptr;
    // A missing patient, sickness or dispenser all end here; PickingAnimal then finds an animal or
    // sends her back.
    if (!_dispenser) {
      SetState(NurseState::PickingAnimal);
      return;
    }
    _patient->MarkAsBusy();
    Parent().SetTargetPosition(_dispenser->GetTransform().Position());
  }

  void Update() override {
    if (GivesUpOn(_patient) || !Parent().HasArrived(kTreatmentReach)) return;
    _dispenser->PickItem(Parent());
    // The patient is handed over before the change of state: DeliveringItem looks at it on
    // activation, and with null it would throw away the item just taken.
    Machine()
        .GetState<DeliverItemStateBehaviour>(NurseState::DeliveringItem)
        .SetTargetAnimalBehaviour(_patient);
    SetState(NurseState::DeliveringItem);
  }

 private:
  Ref<AnimalBehaviour> _patient;
  Ref<DispenserBuilding> _dispenser;
};

}  // namespace

// Disabled gets no behaviour. PickItemStateBehaviour fetches the DeliveringItem state by its
// concrete type, so that pairing has to stay.
void NurseStateMachineController::RegisterStates() {
  RegisterState(std::make_unique<WaitingStateBehaviour>(*this), State::Waiting);
  RegisterState(std::make_unique<ReturnToWaitingStateBehaviour>(*this), State::ReturnToWaiting);
  RegisterState(std::make_unique<PickAnimalStateBehaviour>(*this), State::PickingAnimal);
  RegisterState(std::make_unique<DeliverAnimalStateBehaviour>(*this), State::DeliveringAnimal);
  RegisterState(std::make_unique<PickItemStateBehaviour>(*this), State::PickingItem);
  RegisterState(std::make_unique<DeliverItemStateBehaviour>(*this), State::DeliveringItem);
}

}  // namespace paws::clinic
