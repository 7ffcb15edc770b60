/*
 * Provides floating texts in several styles, each drawn from a pool. The base class runs a text
 * from `Activate` until its object is switched off, and leaves the easing of the growth to its
 * subclasses. The controller finds the pool for a style and returns the text already activated.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/animation/tween.h"
#include "platform/scene/component.h"
#include "platform/scene/object_pool.h"

namespace paws {
class Text;
}  // namespace paws

namespace paws::clinic {

enum class FloatingTextStyle { Default, Max, Money };
PAWS_ENUM_NAMES(FloatingTextStyle, Default, Max, Money)

/// A text that grows, drifts away and then returns to its pool.
class FloatingTextBaseBehaviour : public Component {
 public:
  static void Describe(Schema<FloatingTextBaseBehaviour>& schema);

  // Drifts from where the object stands, so set its position first.
  void Activate(const std::string& text);

 private:
  void OnCreated() override;
  // Gets the growth already created; an override has only to set its easing.
  virtual void EaseGrowth(Tween growth) const = 0;

  Ref<Text> _floatingText;
  // Added to the starting position to give the end of the drift.
  Vec3 _offset{0};
  // Seconds of drift, and with them the life of the text.
  float _time = 1;
  Easing _easing = Easing::Linear;
  float _scaleTime = 1;
  // The size to grow to, taken from the object on creation.
  Vec3 _defaultScale{1};
};

/// Grows along a curve.
class FloatingTextBehaviour final : public FloatingTextBaseBehaviour {
 public:
  static void Describe(Schema<FloatingTextBehaviour>& schema);

 private:
  void EaseGrowth(Tween growth) const override { growth.Ease(_scaleAnimationCurve); }

  Curve _scaleAnimationCurve;
};

/// Grows with an easing.
class FloatingTextFollowBehaviour final : public FloatingTextBaseBehaviour {
 public:
  static void Describe(Schema<FloatingTextFollowBehaviour>& schema);

 private:
  void EaseGrowth(Tween growth) const override { growth.Ease(_scaleEasing); }

  Easing _scaleEasing = Easing::Linear;
};

// Ties a style to its pool, whose objects must carry a `FloatingTextBaseBehaviour`.
struct FloatingTextCase {
  static void Describe(Schema<FloatingTextCase>& schema);

  FloatingTextStyle floatingTextStyle = FloatingTextStyle::Default;
  ObjectPool floatingTextPool;
};

class FloatingTextController final : public Component {
 public:
  static void Describe(Schema<FloatingTextController>& schema);

  // Makes this the controller that the static functions use; a later call on another one replaces
  // it.
  void Inititalise();
  /// Null for a style that is not listed.
  static FloatingTextBaseBehaviour* SpawnFloatingText(FloatingTextStyle style,
                                                      const std::string& text, Vec3 position);
  static void Unload();

 private:
  std::vector<FloatingTextCase> _floatingTextCases;
};

}  // namespace paws::clinic
