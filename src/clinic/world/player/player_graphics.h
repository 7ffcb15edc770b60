#pragma once

#include "platform/scene/component.h"

namespace paws::clinic {

class PlayerBehavior;

/// Names the parts of a player model; its object also has the model's `Animator`.
class PlayerGraphics final : public Component {
 public:
  static void Describe(Schema<PlayerGraphics>& schema);

  /// From now on the running clip's steps raise the player's dust.
  void Inititalise(PlayerBehavior& player);

  Transform& StorageTransform() const { return *_storageTransform; }
  Transform& LeftFoot() const { return *_leftFoot; }
  Transform& RightFoot() const { return *_rightFoot; }

 private:
  Ref<Transform> _storageTransform;
  Ref<Transform> _leftFoot;
  Ref<Transform> _rightFoot;
};

}  // namespace paws::clinic
