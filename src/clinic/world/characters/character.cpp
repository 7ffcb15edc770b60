/*
 * Moves a character by switching its navigation agent and its "Run" animation together, passes
 * frames and solid bodies to the active state if there is one, and animates turns, hops and
 * shrinking with tweens. Setting a destination switches the agent on, and arriving does not switch
 * it off, so whoever sent the character polls `HasArrived` and then stops it. `Hands` blends the
 * weight of one animator layer separately from all this.
 */
#include "clinic/world/characters/character.h"

#include "clinic/world/characters/state_machine.h"
#include "platform/animation/animator.h"
#include "platform/content/schema.h"
#include "platform/core/random.h"
#include "platform/navigation/nav_mesh_agent.h"

namespace paws::clinic {
namespace {

/// Whoever is slower than the root of this has as good as stopped.
constexpr float kArrivalSpeedSquared = 2;
constexpr float kTurnSeconds = 0.15F;
constexpr float kShrinkSeconds = 0.3F;
constexpr float kHopSeconds = 0.5F;
constexpr int kLowestHop = 3;
constexpr int kHighestHop = 4;

}  // namespace

void Character::Describe(Schema<Character>& schema) {
  schema.Field("animator", &Character::_animator).Required();
}

void Character::OnCreated() {
  _agent = &Object().Require<NavMeshAgent>();
  _agent->SetEnabled(false);
}

void Character::OnUpdate() {
  if (BaseStateBehaviour* state = ActiveState()) state->Update();
}

void Character::OnTriggerEnter(Collider& other) {
  if (!other.IsTrigger() && ActiveState() != nullptr) ActiveState()->OnBodyEnter(other);
}

void Character::OnTriggerExit(Collider& other) {
  // The exits that its own deactivation brings about must not set it going again.
  if (!Object().ActiveInHierarchy()) return;
  if (!other.IsTrigger() && ActiveState() != nullptr) ActiveState()->OnBodyExit(other);
}

void Character::SetRunning(bool running) {
  // A turn still under way would otherwise go on rotating the character while it runs.
  if (running) _turn.Kill();
  _agent->SetEnabled(running);
  _animator->SetBool("Run", running);
}

void Character::SetTargetPosition(Vec3 destination) {
  SetRunning(true);
  _agent->SetDestination(destination);
}

bool Character::HasArrived(float distance) const {
  const NavMeshAgent& agent = *_agent;
  return agent.IsActiveAndEnabled() && !agent.PathPending() &&
         agent.RemainingDistance() <= distance &&
         (!agent.HasPath() || glm::dot(agent.Velocity(), agent.Velocity()) <= kArrivalSpeedSquared);
}

bool Character::HasArrived() const { return HasArrived(_agent->StoppingDistance()); }

void Character::TurnToFace(const Component& other) {
  // Dropping the height keeps the turn level: a difference of (3, 2, 4) becomes (3, 0, 4).
  const Vec3 direction = (other.GetTransform().Position() - Position()) * Vec3(1, 0, 1);
  _turn.Kill();
  _turn = Tween::Rotate(&GetTransform(), ToEuler(LookRotation(direction)), kTurnSeconds);
}

Tween Character::HopTo(Transform& place, Vec3 offset) {
  const auto height = static_cast<float>(Random::Range(kLowestHop, kHighestHop + 1));
  // The rotation to reach is read once, here, while the jump is given the place itself. Only the
  // jump is returned, but both last equally long, so its end is the end of the whole hop.
  Tween::Rotate(&GetTransform(), ToEuler(place.Rotation()), kHopSeconds);
  return Tween::JumpTo(&GetTransform(), &place, offset, height, kHopSeconds).Ease(Easing::SineIn);
}

void Character::ShrinkAway(Delegate<> onGone) {
  Tween::Scale(&GetTransform(), 0.0F, kShrinkSeconds).Ease(Easing::BackIn).Then(std::move(onGone));
}

void Hands::Set(Animator& animator, bool raised, float seconds) {
  // Two blends at once would write different weights to the same layer.
  _move.Kill();
  const int layer = animator.LayerIndex("Hands");
  const float weight = raised ? 1 : 0;
  if (seconds <= 0) {
    animator.SetLayerWeight(layer, weight);
    return;
  }
  // Starts from the present weight, so hands lowered when raised to 0.4 sink from 0.4 and do not
  // jump to 1 first.
  _move = Tween::Value(&animator, animator.LayerWeight(layer), weight, seconds,
                       [&animator, layer](float value) { animator.SetLayerWeight(layer, value); });
}

}  // namespace paws::clinic
