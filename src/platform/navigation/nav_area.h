#pragma once

#include "platform/navigation/nav_bake.h"
#include "platform/scene/component.h"

namespace paws {

/// A rectangle of ground that counts in every bake begun while it is active and enabled. It
/// follows its object's position and yaw, but not its scale.
class NavArea : public Component {
 public:
  static void Describe(Schema<NavArea>& schema);
  /// The active areas of every scene.
  static NavGeometry Collect();

 protected:
  explicit NavArea(bool isFloor) : _isFloor(isFloor) {}

 private:
  void OnEnabled() override;
  void OnDisabled() override;

  bool _isFloor;
  Vec2 _size{1};
  Vec2 _center{0};
};

class NavFloor final : public NavArea {
 public:
  static void Describe(Schema<NavFloor>& schema);
  NavFloor() : NavArea(true) {}
};

/// Cuts its rectangle out of any floor.
class NavObstacle final : public NavArea {
 public:
  static void Describe(Schema<NavObstacle>& schema);
  NavObstacle() : NavArea(false) {}
};

}  // namespace paws
