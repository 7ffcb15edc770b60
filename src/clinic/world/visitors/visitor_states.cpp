#include "clinic/world/visitors/visitor_states.h"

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

using VisitorStateBehaviour = StateBehaviour<VisitorStateMachineController>;

class VisitorWaitingStateBehaviour final : public VisitorStateBehaviour {
 public:
  using VisitorStateBehaviour::VisitorStateBehaviour;

  void OnStateActivated() override { Parent().StopMovement(); }
};

/// Stops for the player and the nurses, who may want to take the animal from its arms.
class VisitorDeliveringStateBehaviour final : public VisitorStateBehaviour {
 public:
  using VisitorStateBehaviour::VisitorStateBehaviour;

  void OnStateActivated() override {
    Parent().SetTargetPosition(Parent().PlacePosition(), {this, &Self::OnArrivedUndisturbed});
  }

  void OnBodyEnter(Collider& body) override {
    if (!IsStaff(body)) return;
    Parent().StopMovement();
    Parent().TurnToFace(body);
  }

  void OnBodyExit(Collider& body) override {
    if (!IsStaff(body) || !Parent().IsAnimalCarrying()) return;
    Parent().SetTargetPosition(Parent().PlacePosition(),
                               {&Parent(), &VisitorBehaviour::PlaceAnimalOnGround});
  }

 private:
  using Self = VisitorDeliveringStateBehaviour;

  static bool IsStaff(const Collider& body) {
    return body.HasTag(PhysicsHelper::kTagPlayer) || body.HasTag(PhysicsHelper::kTagNurse);
  }

  void OnArrivedUndisturbed() {
    Parent().PlaceAnimalOnGround();
    Tween::After(this, 0, [this] { SetState(VisitorState::Leaving); });
  }
};

class VisitorPickingAnimalStateBehaviour final : public VisitorStateBehaviour {
 public:
  using VisitorStateBehaviour::VisitorStateBehaviour;

  void OnStateActivated() override {
    if (Parent().TargetAnimal() == nullptr) {
      Log::Error("Animal isn't linked!");
      SetState(VisitorState::Waiting);
      return;
    }
    _isAnimalPicked = false;
    AimAtAnimal();
  }

  void Update() override {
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
    Tween::After(this, kReunionSeconds, [this] { SetState(VisitorState::Leaving); });
  }

  double _pathRecalculationTime = 0;
  bool _isAnimalPicked = false;
};

class VisitorLeavingStateBehaviour final : public VisitorStateBehaviour {
 public:
  using VisitorStateBehaviour::VisitorStateBehaviour;

  void OnStateActivated() override {
    Parent().SetTargetPosition(Parent().SpawnPosition(),
                               {&Parent(), &VisitorBehaviour::DisableVisitor});
  }
};

}  // namespace

void VisitorStateMachineController::RegisterStates() {
  RegisterState(std::make_unique<VisitorWaitingStateBehaviour>(*this), State::Disabled);
  RegisterState(std::make_unique<VisitorWaitingStateBehaviour>(*this), State::Waiting);
  RegisterState(std::make_unique<VisitorDeliveringStateBehaviour>(*this), State::Delivering);
  RegisterState(std::make_unique<VisitorPickingAnimalStateBehaviour>(*this), State::PickingAnimal);
  RegisterState(std::make_unique<VisitorLeavingStateBehaviour>(*this), State::Leaving);
}

}  // namespace paws::clinic
