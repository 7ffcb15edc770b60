#pragma once

// Private to the interface kit: what drawing, hit testing and inspection all ask of an object.

#include <optional>

#include "platform/core/math.h"

namespace paws {

class Canvas;
class RectTransform;
class SceneObject;

/// The effect of an object's canvas, group, raycaster and mask on itself and what lies below it.
struct CanvasNode {
  /// That of `object` alone.
  static CanvasNode Of(const SceneObject& object);
  /// That of `object` and all its ancestors together.
  static CanvasNode Accumulated(const SceneObject& object);

  float alpha = 1;
  bool isShown = true;
  bool takesHits = true;
  /// These two are never accumulated.
  bool isSortedApart = false;
  bool isMask = false;
};

/// A world point on a screen canvas in the space of `rect`; none when that is scaled to nothing.
std::optional<Vec2> ToRectSpace(const RectTransform& rect, Vec3 world);

/// The bounds of a rectangle in screen pixels, as seen through `root`.
Rect ScreenBounds(const Canvas& root, const RectTransform& rect);
/// The same for a part of its rectangle, in its local units.
Rect ScreenBounds(const Canvas& root, const RectTransform& rect, const Rect& part);

}  // namespace paws
