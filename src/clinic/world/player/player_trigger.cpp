#include "clinic/world/player/player_trigger.h"

#include "clinic/world/level/physics_helper.h"
#include "clinic/world/player/player_behavior.h"
#include "platform/content/schema.h"

namespace paws::clinic {
namespace {

bool IsPlayer(const Collider& body) {
  return body.HasTag(PhysicsHelper::kTagPlayer) && body.Get<PlayerBehavior>() != nullptr;
}

}  // namespace

void PlayerTrigger::Describe(Schema<PlayerTrigger>& schema) {
  schema.Field("onTriggerEnter", &PlayerTrigger::_onTriggerEnter);
  schema.Field("onTriggerExit", &PlayerTrigger::_onTriggerExit);
}

void PlayerTrigger::OnTriggerEnter(Collider& other) {
  if (IsPlayer(other)) _onTriggerEnter.Raise();
}

void PlayerTrigger::OnTriggerExit(Collider& other) {
  if (IsPlayer(other)) _onTriggerExit.Raise();
}

}  // namespace paws::clinic
