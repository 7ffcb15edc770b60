#pragma once

#include <stdexcept>
#include <string>
#include <variant>

#include "platform/core/math.h"
#include "platform/core/ref.h"

namespace paws {

class SceneObject;

/// Something that the scripted player could not do.
class DriveError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// What the scripted player looks for or points at.
class Target {
 public:
  /// A visible text or an active object's name; "Panel/Close" is a Close somewhere under a Panel.
  /// Of several matches, one that can be tapped comes first.
  Target(std::string textOrName) : _what(std::move(textOrName)) {}
  Target(const char* textOrName) : _what(std::string(textOrName)) {}
  /// Pixels from the window's top left corner, as in a screenshot.
  Target(Vec2 windowPoint) : _what(windowPoint) {}
  Target(SceneObject& object);

  /// The visible object meant, or null. A point means none.
  SceneObject* Find() const;
  /// Visible and, if it takes taps, uncovered. A point always is.
  bool IsReady() const;
  /// Where on the screen to press. Throws a `DriveError` when it cannot be seen.
  Vec2 ScreenPoint() const;
  /// For messages.
  std::string Describe() const;

 private:
  std::variant<std::string, Vec2, Ref<SceneObject>> _what;
};

}  // namespace paws
