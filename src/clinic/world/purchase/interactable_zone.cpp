#include "clinic/world/purchase/interactable_zone.h"

#include "clinic/world/level/physics_helper.h"
#include "clinic/world/player/player_behavior.h"

namespace paws::clinic {

PlayerBehavior* AsPlayer(const Collider& body) {
  return body.HasTag(PhysicsHelper::kTagPlayer) ? body.Get<PlayerBehavior>() : nullptr;
}

void InteractableZoneBehaviour::OnTriggerEnter(Collider& other) {
  PlayerBehavior* player = AsPlayer(other);
  if (player != nullptr && _interactableZone) _interactableZone->OnZoneEnter(*player);
}

void InteractableZoneBehaviour::OnTriggerExit(Collider& other) {
  PlayerBehavior* player = AsPlayer(other);
  if (player != nullptr && _interactableZone) _interactableZone->OnZoneExit(*player);
}

}  // namespace paws::clinic
