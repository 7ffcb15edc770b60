#pragma once

// Small flourishes that templates share. All run on real time.

#include <string>

#include "platform/animation/tween.h"
#include "platform/scene/component.h"

namespace paws {

class Text;

/// Whenever its object appears, springs `target` (or the object) up to full size and fades in the
/// object's canvas group, if it has one.
class PopIn final : public Component {
 public:
  static void Describe(Schema<PopIn>& schema);

  void Play();
  /// Deactivates its object.
  void Close() { Object().SetActive(false); }

 private:
  void OnEnabled() override;

  Ref<Transform> _target;
  float _seconds = 0.3F;
  float _from = 0.7F;
  Tween _spring;
};

/// Rocks its object to and fro about its resting pose, and may turn it steadily.
class Sway final : public Component {
 public:
  static void Describe(Schema<Sway>& schema);

 private:
  void OnEnabled() override;
  void OnDisabled() override;
  void OnUpdate() override;
  void Pose(float swing, float turn);

  Vec2 _move{0};
  float _grow = 0;  // a fraction of its size
  float _tilt = 0;  // degrees
  float _spin = 0;  // degrees a second
  float _period = 1;

  double _startTime = 0;
  float _swing = 0;  // as last applied, so that others may move the object meanwhile
  float _turn = 0;
};

/// A notice that deactivates its object a little while after it appears.
class Toast final : public Component {
 public:
  static void Describe(Schema<Toast>& schema);

  /// Shows it afresh with this message.
  void Show(std::string message);

 private:
  void OnEnabled() override;
  Routine Linger();

  Ref<Text> _label;
  float _seconds = 2;
};

}  // namespace paws
