#pragma once

#include "clinic/world/zones/zone.h"
#include "platform/animation/tween.h"
#include "platform/physics/collider.h"

namespace paws::clinic {

class SecretaryBehaviour;

/// The ring before a desk, which fills while the player stands on it.
class SecretaryInteractionZone final : public Component, public TriggerListener {
 public:
  static constexpr float kActivateDuration = 0.8F;
  static void Describe(Schema<SecretaryInteractionZone>& schema);

  void Initialise(SecretaryBehaviour& secretaryBehaviour);
  void SetBlockState(bool blockState);

 private:
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
  bool Heeds(const Collider& other) const;
  void OnFilled();
  void Empty();

  Ref<SceneObject> _lockObject;
  Ref<Transform> _fillTransform;
  Ref<SecretaryBehaviour> _secretaryBehaviour;
  bool _isBlocked = false;
  Tween _fill;
};

/// A desk, which opens the secretary's window for its room.
class SecretaryBehaviour final : public Component, public IZoneContent {
 public:
  static void Describe(Schema<SecretaryBehaviour>& schema);

  void Initialise(Zone& zone) override;
  void OnSecretaryZoneActivated();

 private:
  Ref<SecretaryInteractionZone> _secretaryInteractionZone;
  Ref<Zone> _zone;
};

}  // namespace paws::clinic
