/*
 * Decides what a visitor does at each stage of its visit. The states act through Parent(), giving
 * it a target and a callback for the arrival, and keep only their own flags and times. Waiting is
 * left from outside, by VisitorBehaviour, for either Delivering or PickingAnimal; both lead to
 * Leaving, which ends in DisableVisitor.
 */
#include "clinic/world/visitors/visitor_states.h"

#include <utility>

#include "clinic/world/animals/animal_behaviour.h"
#include "clinic/world/effects/particles_controller.h"
#include "clinic/world/level/physics_helper.h"
#include "clinic/world/visitors/visitor_behaviour.h"
#include "platform/core/log.h"
#include "platform/core/time.h"

namespace paws::clinic {
namespace {

constexpr double kPathRecalculationDelay = 0.3;
constexpr Vec3 kHeartOffset{0, 4, 0};
constexpr float kReunionSeconds = 0.5F;
// Seconds, counted from the first contact that stops the visitor.
constexpr double kNursePatience = 3;

using VisitorStateBehaviour = StateBehaviour<VisitorStateMachineController>;

// Stands still. It serves both Disabled and Waiting, as neither has work of its own.
class VisitorWaitingStateBehaviour final : public VisitorStateBehaviour {
 public:
  using VisitorStateBehaviour::VisitorStateBehaviour;

  void OnStateActivated() override { Parent().StopMovement(); }
};

/// Stops for the player and the nurses, who may want to take the animal from its arms: for the
/// player as long as the player stays, for nurses a while, since a nurse may stand there for good.
class VisitorDeliveringStateBehaviour final : public VisitorStateBehaviour {
 public:
  using VisitorStateBehaviour::VisitorStateBehaviour;

  void OnStateActivated() override {
    _isHeldUp = _isPlayerNear = false;
    Parent().SetTargetPosition(Parent().PlacePosition(), {this, &Self::OnArrivedUndisturbed});
  }

  void OnBodyEnter(Collider& body) override {
    if (!IsStaff(body)) return;
    if (body.HasTag(PhysicsHelper::kTagPlayer)) _isPlayerNear = true;
    // Only the first contact starts the clock. With one nurse at 10 seconds and another at 12, the
    // visitor still gives up after 13.
    if (!std::exchange(_isHeldUp, true)) _giveUpTime = Time::Now() + kNursePatience;
    Parent().StopMovement();
    Parent().TurnToFace(body);
  }

  void OnBodyExit(Collider& body) override {
    if (!IsStaff(body)) return;
    if (body.HasTag(PhysicsHelper::kTagPlayer)) _isPlayerNear = false;
    GoOn();
  }

  void Update() override {
    if (_isHeldUp && !_isPlayerNear && Time::Now() > _giveUpTime) GoOn();
  }

 private:
  using Self = VisitorDeliveringStateBehaviour;

  static bool IsStaff(const Collider& body) {
    return body.HasTag(PhysicsHelper::kTagPlayer) || body.HasTag(PhysicsHelper::kTagNurse);
  }

  void GoOn() {
    // The exchange comes first, so the flag is cleared even if the animal is gone. A nurse who
    // steps away after patience ran out finds it false, and the walk is not ordered twice.
    if (!std::exchange(_isHeldUp, false) || !Parent().IsAnimalCarrying()) return;
    // After a halt the callback goes straight to the visitor, which stays in Delivering until
    // LeaveAfter moves it on.
    Parent().SetTargetPosition(Parent().PlacePosition(),
                               {&Parent(), &VisitorBehaviour::PlaceAnimalOnGround});
  }

  void OnArrivedUndisturbed() {
    Parent().PlaceAnimalOnGround();
    // Leaving sets the way home while the clip still plays, but OnUpdate does not follow it until
    // _isSettingDown is cleared. In that state the visitor also no longer halts for staff.
    Tween::After(this, 0, [this] { SetState(VisitorState::Leaving); });
  }

  bool _isHeldUp = false;
  bool _isPlayerNear = false;
  double _giveUpTime = 0;
};

// Walks to the target animal and aims afresh at intervals, so that it follows an animal whose
// position changes.
class VisitorPickingAnimalStateBehaviour final : public VisitorStateBehaviour {
 public:
  using VisitorStateBehaviour::VisitorStateBehaviour;

  void OnStateActivated() override {
    if (Parent().TargetAnimal() == nullptr) {
      Log::Error("Animal isn't linked!");
      SetState(VisitorState::Waiting);
      // Going on would dereference the missing target in AimAtAnimal.
      return;
    }
    _isAnimalPicked = false;
    AimAtAnimal();
  }

  void Update() override {
    // Aimed at 5.0 seconds, the visitor aims again after 5.3. Once the animal is picked this must
    // stop, or the visitor would be sent after the animal in its own arms and PickUp would run
    // again.
    if (!_isAnimalPicked && Time::Now() > _pathRecalculationTime) AimAtAnimal();
  }

 private:
  void AimAtAnimal() {
    Parent().SetTargetPosition(Parent().TargetAnimal()->Position(),
                               {this, &VisitorPickingAnimalStateBehaviour::PickUp});
    _pathRecalculationTime = Time::Now() + kPathRecalculationDelay;
  }

  void PickUp() {
    _isAnimalPicked = true;
    ParticlesController::PlayAt("Heart", Parent().Position() + kHeartOffset);
    Parent().TargetAnimal()->PickAnimal(Parent());
    // Leaves the visitor standing for half a second, since its target was cleared on arrival.
    Tween::After(this, kReunionSeconds, [this] { SetState(VisitorState::Leaving); });
  }

  double _pathRecalculationTime = 0;
  bool _isAnimalPicked = false;
};

// Walks back to where this life began and only there shrinks away.
class VisitorLeavingStateBehaviour final : public VisitorStateBehaviour {
 public:
  using VisitorStateBehaviour::VisitorStateBehaviour;

  void OnStateActivated() override {
    Parent().SetTargetPosition(Parent().SpawnPosition(),
                               {&Parent(), &VisitorBehaviour::DisableVisitor});
  }
};

}  // namespace

// Each value of VisitorState has an entry here, and a new value needs one too. Disabled and
// Waiting share a class but get an object each.
void VisitorStateMachineController::RegisterStates() {
  RegisterState(std::make_unique<VisitorWaitingStateBehaviour>(*this), State::Disabled);
  RegisterState(std::make_unique<VisitorWaitingStateBehaviour>(*this), State::Waiting);
  RegisterState(std::make_unique<VisitorDeliveringStateBehaviour>(*this), State::Delivering);
  RegisterState(std::make_unique<VisitorPickingAnimalStateBehaviour>(*this), State::PickingAnimal);
  RegisterState(std::make_unique<VisitorLeavingStateBehaviour>(*this), State::Leaving);
}

}  // namespace paws::clinic
