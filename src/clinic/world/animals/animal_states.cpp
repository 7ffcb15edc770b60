/*
 * Gives a patient its behaviour in the phases of a visit, from the visitor's hands to the run at
 * the end. RegisterStates hands one state object per phase to the machine. The objects keep
 * nothing but timers and act through their parent animal, which owns movement, ring and cure.
 * Bodies entering or leaving the animal's trigger bring up the ring, the greeting or the cure,
 * while Update handles arrivals. The one change of state made here is from ReturnToWaiting to
 * Waiting.
 */
#include "clinic/world/animals/animal_states.h"

#include <limits>

#include "clinic/world/animals/animal_behaviour.h"
#include "clinic/world/player/player_behavior.h"
#include "clinic/world/spawner/animal_spawner.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/navigation/nav_mesh_agent.h"

namespace paws::clinic {
namespace {

constexpr float kWalkSpeed = 1.8F;
constexpr float kRunSpeed = 3.5F;
constexpr float kShortestWalk = 5;  // seconds
constexpr float kLongestWalk = 9;
// In seconds. A drop at time 50 leaves the animal deaf to anyone who walks up to it until time 52.
constexpr double kPickUpDelayAfterDrop = 2;

class AnimalStateBehaviour : public StateBehaviour<AnimalStateMachineController> {
 public:
  using StateBehaviour::StateBehaviour;

 protected:
  /// Sets off for a random point of the waiting area, if movement is allowed.
  void Roam(float speed) const {
    AnimalBehaviour& animal = Parent();
    animal.StartMovement();
    animal.SetMovementSpeed(speed);
    // StartMovement does nothing for an animal that may not move, so the target has to be held
    // back separately.
    if (!animal.IsMovementAllowed()) return;
    animal.SetTargetPosition(animal.Spawner().GetRandomPositionWalkPosition());
  }
};

/// In its visitor's hands. Like the two states that follow, it lets the player pick the animal up.
class AnimalCarryingStateBehaviour : public AnimalStateBehaviour {
 public:
  using AnimalStateBehaviour::AnimalStateBehaviour;

  void OnBodyEnter(Collider& body) override {
    IAnimalCarrying* carrier = AsPlayer(body);
    if (carrier == nullptr) return;
    if (carrier->IsAnimalPickupAllowed()) {
      Parent().CreateWaitingIndicator(*carrier);
    } else {
      // A player who may not pick up an animal now gets a message and no ring, so no pickup can
      // begin from here.
      PlayerBehavior::SpawnMaxText();
    }
  }

  void OnBodyExit(Collider& body) override {
    if (AsPlayer(body) != nullptr) Parent().DestroyWaitingIndicator();
  }

 protected:
  // Halts the animal and turns it to the player before offering the pickup. One that may not move
  // skips the halt and the turn but still gets its ring.
  void Greet(Collider& body) {
    if (AsPlayer(body) != nullptr && Parent().IsMovementAllowed()) {
      Parent().StopMovement();
      Parent().TurnToFace(body);
    }
    // The qualified name matters: Greet is called from overrides of OnBodyEnter, and a plain
    // virtual call would come back to them without end.
    AnimalCarryingStateBehaviour::OnBodyEnter(body);
  }
};

/// It wanders only once the player has walked away from it, or if it is walking already.
class AnimalWaitingStateBehaviour final : public AnimalCarryingStateBehaviour {
 public:
  using AnimalCarryingStateBehaviour::AnimalCarryingStateBehaviour;

  void Update() override {
    // With the agent off, neither arrival nor the timer can set the animal walking; that is left
    // to OnBodyExit.
    if (!Parent().Agent().IsActiveAndEnabled()) return;
    if (Parent().HasArrived() || Time::Now() > _nextWalkTime) StartMovementAndRecalculate();
  }

  void OnBodyEnter(Collider& body) override { Greet(body); }

  void OnBodyExit(Collider& body) override {
    if (AsPlayer(body) != nullptr) StartMovementAndRecalculate();
    AnimalCarryingStateBehaviour::OnBodyExit(body);
  }

 private:
  void StartMovementAndRecalculate() {
    Roam(kWalkSpeed);
    // A walk begun at time 100 gives way to a new one between 105 and 109, or sooner on arrival,
    // so a point that takes too long to reach cannot hold the animal up.
    _nextWalkTime = Time::Now() + Random::Range(kShortestWalk, kLongestWalk);
  }

  // Lies before any possible time, so the first Update with an enabled agent starts a walk at
  // once.
  double _nextWalkTime = std::numeric_limits<double>::lowest();
};

class AnimalReturnToWaitingStateBehaviour final : public AnimalCarryingStateBehaviour {
 public:
  using AnimalCarryingStateBehaviour::AnimalCarryingStateBehaviour;

  void OnStateActivated() override {
    _pickUpTime = Time::Now() + kPickUpDelayAfterDrop;
    Roam(kRunSpeed);
  }

  void Update() override {
    if (Parent().HasArrived()) SetState(AnimalState::Waiting);
  }

  void OnBodyEnter(Collider& body) override {
    if (Time::Now() > _pickUpTime) Greet(body);
  }

 private:
  double _pickUpTime = 0;
};

// Stands still and overrides no body handler, so the player's touch offers no second pickup while
// a carrier has the animal.
class AnimalPickedStateBehaviour final : public AnimalStateBehaviour {
 public:
  using AnimalStateBehaviour::AnimalStateBehaviour;

  void OnStateActivated() override { Parent().StopMovement(); }
};

class AnimalPlacedOnTableStateBehaviour final : public AnimalStateBehaviour {
 public:
  using AnimalStateBehaviour::AnimalStateBehaviour;

  void OnBodyEnter(Collider& body) override {
    IItemCarrying* carrier = AsPlayer(body);
    // A body other than the player's arrives as null, and CanBeCured must refuse it, because the
    // carrier is dereferenced right after.
    if (Parent().CanBeCured(carrier)) Parent().CureAnimal(*carrier);
  }
};

class AnimalLeavingStateBehaviour final : public AnimalStateBehaviour {
 public:
  using AnimalStateBehaviour::AnimalStateBehaviour;

  void OnStateActivated() override { Roam(kRunSpeed); }

  void Update() override {
    if (Parent().HasArrived()) Parent().StopMovement();
  }
};

}  // namespace

// Disabled gets no state object. A new AnimalState value needs its own line here before the
// machine can have a behaviour for it.
void AnimalStateMachineController::RegisterStates() {
  RegisterState(std::make_unique<AnimalCarryingStateBehaviour>(*this), State::Carrying);
  RegisterState(std::make_unique<AnimalWaitingStateBehaviour>(*this), State::Waiting);
  RegisterState(std::make_unique<AnimalReturnToWaitingStateBehaviour>(*this),
                State::ReturnToWaiting);
  RegisterState(std::make_unique<AnimalPickedStateBehaviour>(*this), State::Picked);
  RegisterState(std::make_unique<AnimalPlacedOnTableStateBehaviour>(*this), State::PlacedOnTable);
  RegisterState(std::make_unique<AnimalLeavingStateBehaviour>(*this), State::Leaving);
}

}  // namespace paws::clinic
