/*
 * Finds what a script means on the screen and where to press for it. A target holds a string, a
 * point in the window or a reference to an object. Strings are looked up afresh in each call, so
 * the answer can change from frame to frame. BestMatch ranks the active objects that fit, and
 * IsReady and ScreenPoint build on Find.
 */
#include "drive/target.h"

#include <algorithm>

#include <fmt/format.h>

#include "drive/active_objects.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/ui/inspection.h"

namespace paws {
namespace {

/// From worst to best, when several objects answer to one name.
enum class Standing { Unseen, Covered, Shown, Tappable };

Standing StandingOf(const SceneObject& object) {
  if (!Inspection::IsVisible(object)) return Standing::Unseen;
  if (!Inspection::TakesTaps(object)) return Standing::Shown;
  return Inspection::IsTappable(object) ? Standing::Tappable : Standing::Covered;
}

/// As it reads on the screen: on one line, and without blanks at the ends.
std::string Plain(std::string text) {
  std::ranges::replace(text, '\n', ' ');
  // Text of blanks only becomes empty: the search gives npos, and npos + 1 is 0, so everything is
  // erased. " Play\nnow " becomes "Play now".
  text.erase(text.find_last_not_of(' ') + 1);
  return text.erase(0, text.find_first_not_of(' '));
}

bool HasPath(const SceneObject& object, std::string_view path) {
  // The whole path is compared first, so an object whose own name contains a slash can be found
  // too.
  if (object.Name() == path) return true;
  const size_t slash = path.rfind('/');
  if (slash == std::string_view::npos || object.Name() != path.substr(slash + 1)) return false;
  for (const SceneObject* above = object.Parent(); above != nullptr; above = above->Parent()) {
    if (HasPath(*above, path.substr(0, slash))) return true;
  }
  return false;
}

SceneObject* BestMatch(const std::string& textOrName) {
  const std::string wanted = Plain(textOrName);
  SceneObject* best = nullptr;
  // The starting rank equals the best that an unseen object can have, so unseen ones are not
  // returned. Standing counts before the kind of match: a tappable object found by name beats a
  // covered one found by its text. Between equals the first one stays.
  std::pair bestRank(Standing::Unseen, true);
  for (SceneObject* object : ActiveObjects()) {
    const std::optional<std::string> text = Inspection::TextOf(*object);
    const bool byText = text && Plain(*text) == wanted;
    if (!byText && !HasPath(*object, textOrName)) continue;
    if (const std::pair rank(StandingOf(*object), byText); rank > bestRank) {
      best = object;
      bestRank = rank;
    }
  }
  return best;
}

}  // namespace

Target::Target(SceneObject& object) : _what(Ref<SceneObject>(&object)) {}

SceneObject* Target::Find() const {
  if (const auto* name = std::get_if<std::string>(&_what)) return BestMatch(*name);
  const auto* object = std::get_if<Ref<SceneObject>>(&_what);
  return object != nullptr && *object && Inspection::IsVisible(**object) ? object->Get() : nullptr;
}

bool Target::IsReady() const {
  if (std::holds_alternative<Vec2>(_what)) return true;
  const SceneObject* object = Find();
  // This means Shown or Tappable; an object that takes no taps is ready as soon as it is visible.
  return object != nullptr && StandingOf(*object) > Standing::Covered;
}

Vec2 Target::ScreenPoint() const {
  if (const auto* point = std::get_if<Vec2>(&_what)) {
    if (!Rect{Vec2(0), Screen::WindowSize()}.Contains(*point))
      throw DriveError(Describe() + " is outside the window");
    return Screen::FromWindow(*point);
  }
  const SceneObject* object = Find();
  if (object == nullptr) throw DriveError(Describe() + " is not visible");
  // An object without a tap point is pressed at its position as the main camera projects it.
  if (const std::optional<Vec2> point = Inspection::TapPoint(*object)) return *point;
  if (const Camera* camera = Camera::Main()) {
    const Vec3 point = camera->WorldToScreenPoint(object->GetTransform().Position());
    // A point behind the camera can also project to an x and y on the screen, so z has to be
    // positive.
    if (point.z > 0 && Rect{Vec2(0), Screen::Size()}.Contains(point)) return point;
  }
  throw DriveError(Describe() + " is not on the screen");
}

std::string Target::Describe() const {
  if (const auto* name = std::get_if<std::string>(&_what)) return fmt::format("\"{}\"", *name);
  if (const auto* point = std::get_if<Vec2>(&_what))
    return fmt::format("{},{}", point->x, point->y);
  // Only the reference is left among the alternatives, so this get cannot throw.
  const auto& object = std::get<Ref<SceneObject>>(_what);
  return object ? object->Path() : "a destroyed object";
}

}  // namespace paws
