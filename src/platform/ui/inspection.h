#pragma once

#include <optional>
#include <string>

#include "platform/core/math.h"

namespace paws {

class SceneObject;

/// What a player would see of an object, for scripted players and tests.
class Inspection {
 public:
  /// Its bounds in screen pixels; none unless it is a rectangle on a canvas.
  static std::optional<Rect> ScreenRect(const SceneObject& object);
  /// Active, and if it is on a canvas: shown by it, not faded out, and on the screen within its
  /// masks.
  static bool IsVisible(const SceneObject& object);
  /// The words of its own enabled text, if it has one.
  static std::optional<std::string> TextOf(const SceneObject& object);
  /// The bounds in screen pixels of the words that its text draws, if it has any.
  static std::optional<Rect> WordsRect(const SceneObject& object);
  /// Whether it, or the nearest ancestor that does, handles the pointer.
  static bool TakesTaps(const SceneObject& object);
  /// The middle of what shows of it.
  static std::optional<Vec2> TapPoint(const SceneObject& object);
  /// Whether it is visible and a tap at `TapPoint` would reach its handler and be accepted.
  static bool IsTappable(const SceneObject& object);
};

}  // namespace paws
