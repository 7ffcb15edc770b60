#pragma once

#include "platform/animation/tween.h"
#include "platform/physics/collider.h"

namespace paws {
class Animator;
class NavMeshAgent;
}  // namespace paws

namespace paws::clinic {

class BaseStateBehaviour;

/// Anyone who walks the clinic: a navigation agent on its own object, an animated model, and
/// usually a state that hears of every frame and of the bodies that come near.
class Character : public Component, public TriggerListener {
 public:
  static void Describe(Schema<Character>& schema);

  NavMeshAgent& Agent() const { return *_agent; }
  Animator& GetAnimator() const { return *_animator; }
  Vec3 Position() const { return GetTransform().Position(); }

  /// Runs there; the agent and the running animation stay on until `StopMovement`.
  void SetTargetPosition(Vec3 destination);
  virtual void StopMovement() { SetRunning(false); }
  /// Whether it has all but stopped, within `distance` of the end of its way.
  bool HasArrived(float distance) const;
  /// The same for the agent's stopping distance.
  bool HasArrived() const;
  void TurnToFace(const Component& other);
  /// Flies in an arc to `offset` from a place that may move, and turns as that is turned.
  Tween HopTo(Transform& place, Vec3 offset);

 protected:
  virtual BaseStateBehaviour* ActiveState() const { return nullptr; }
  void SetRunning(bool running);
  /// Shrinks to nothing, and then calls back.
  void ShrinkAway(Delegate<> onGone);

  void OnCreated() override;
  void OnUpdate() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

  Ref<Animator> _animator;

 private:
  Ref<NavMeshAgent> _agent;
  Tween _turn;
};

/// The animator layer that holds a character's arms out.
class Hands {
 public:
  /// Over `seconds`, or at once.
  void Enable(Animator& animator, float seconds) { Set(animator, true, seconds); }
  void Disable(Animator& animator, float seconds) { Set(animator, false, seconds); }

 private:
  void Set(Animator& animator, bool raised, float seconds);

  Tween _move;
};

}  // namespace paws::clinic
