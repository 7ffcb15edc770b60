#pragma once

#include "platform/content/scene_event.h"
#include "platform/physics/collider.h"

namespace paws::clinic {

/// Raises scene events when the player walks into and out of the trigger volume on its object.
class PlayerTrigger final : public Component, public TriggerListener {
 public:
  static void Describe(Schema<PlayerTrigger>& schema);

 private:
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

  SceneEvent _onTriggerEnter;
  SceneEvent _onTriggerExit;
};

}  // namespace paws::clinic
