/*
 * Passes the player's entry into and exit from a trigger volume on to a building. Other bodies are
 * ignored, as is any contact before Initialise has supplied the building.
 */
#include "clinic/world/purchase/interactable_zone.h"

#include "clinic/world/player/player_behavior.h"

namespace paws::clinic {

void InteractableZoneBehaviour::OnTriggerEnter(Collider& other) {
  PlayerBehavior* player = AsPlayer(other);
  if (player != nullptr && _interactableZone) _interactableZone->OnZoneEnter(*player);
}

void InteractableZoneBehaviour::OnTriggerExit(Collider& other) {
  PlayerBehavior* player = AsPlayer(other);
  if (player != nullptr && _interactableZone) _interactableZone->OnZoneExit(*player);
}

}  // namespace paws::clinic
