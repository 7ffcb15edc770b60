/*
 * Turns a trigger volume's contacts into events that a scene can wire up. Both handlers filter the
 * body through AsPlayer, so other bodies raise nothing.
 */
#include "clinic/world/player/player_trigger.h"

#include "clinic/world/player/player_behavior.h"
#include "platform/content/schema.h"

namespace paws::clinic {

void PlayerTrigger::Describe(Schema<PlayerTrigger>& schema) {
  schema.Field("onTriggerEnter", &PlayerTrigger::_onTriggerEnter);
  schema.Field("onTriggerExit", &PlayerTrigger::_onTriggerExit);
}

void PlayerTrigger::OnTriggerEnter(Collider& other) {
  if (AsPlayer(other) != nullptr) _onTriggerEnter.Raise();
}

void PlayerTrigger::OnTriggerExit(Collider& other) {
  if (AsPlayer(other) != nullptr) _onTriggerExit.Raise();
}

}  // namespace paws::clinic
