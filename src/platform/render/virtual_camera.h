#pragma once

#include <optional>

#include "platform/animation/easing.h"
#include "platform/scene/component.h"

namespace paws {

/// A point of view that a `CameraBrain` can give to the real camera. Without targets it stays where
/// and as its transform is.
class VirtualCamera final : public Component {
 public:
  static void Describe(Schema<VirtualCamera>& schema);

  int Priority() const { return _priority; }
  void SetPriority(int priority) { _priority = priority; }
  /// What it keeps at `followOffset` from, in world axes.
  Transform* Follow() const { return _follow; }
  void SetFollow(Transform* target) { _follow = target; }
  /// What it faces, at `lookOffset` from.
  Transform* LookAt() const { return _lookAt; }
  void SetLookAt(Transform* target) { _lookAt = target; }
  /// Vertical, in degrees.
  float FieldOfView() const { return _fieldOfView; }
  void SetFieldOfView(float degrees) { _fieldOfView = degrees; }

 private:
  friend class CameraBrain;

  void OnEnabled() override;
  void OnDisabled() override;
  /// Moves after its targets: for `seconds`, or with none all the way.
  void Track(std::optional<float> seconds);

  int _priority = 0;
  Ref<Transform> _follow;
  Ref<Transform> _lookAt;
  Vec3 _followOffset{0, 0, -10};
  Vec3 _lookOffset{0};
  float _damping = 0;  // seconds in which it makes up all but 1% of its lag
  float _fieldOfView = 60;
};

/// While enabled, moves the `Camera` beside it to the virtual camera of highest priority: at once
/// when it is enabled, and from then on with a blend.
class CameraBrain final : public Component {
 public:
  static void Describe(Schema<CameraBrain>& schema);

  /// The virtual camera in use, or null.
  VirtualCamera* Live() const { return _live; }
  bool IsBlending() const { return _blendLeft > 0; }

 private:
  struct Pose {
    Vec3 position{0};
    Quat rotation = kNoRotation;
    float fieldOfView = 0;
  };

  void OnEnabled() override;
  void OnLateUpdate() override;

  float _blendSeconds = 1;
  Easing _blendEasing = Easing::SineInOut;

  Ref<VirtualCamera> _live;
  Pose _blendStart;
  float _blendLeft = 0;
};

}  // namespace paws
