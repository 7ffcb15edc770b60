#pragma once

#include "platform/physics/collider.h"

namespace paws::clinic {

class PlayerBehavior;

/// A building that wants to know when the player stands in front of it.
class IInteractableZone {
 public:
  virtual void OnZoneEnter(PlayerBehavior& player) = 0;
  virtual void OnZoneExit(PlayerBehavior& player) = 0;

 protected:
  ~IInteractableZone() = default;
};

/// A trigger volume that reports the player to a building.
class InteractableZoneBehaviour final : public Component, public TriggerListener {
 public:
  void Initialise(Ref<IInteractableZone> zone) { _interactableZone = zone; }

 private:
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

  Ref<IInteractableZone> _interactableZone;
};

}  // namespace paws::clinic
