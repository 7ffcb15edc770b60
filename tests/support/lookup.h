#pragma once

// Ways to look at the running game by the names of its objects.

#include <string>
#include <string_view>

#include "drive/driver.h"
#include "platform/scene/scenes.h"
#include "platform/ui/text.h"

namespace paws::test {

/// An object anywhere, active or not, by "Name" or "Ancestor/Name".
inline SceneObject& Named(std::string_view path) {
  SceneObject* object = Scenes::FindObject(path);
  if (object == nullptr) throw DriveError("there is no object " + std::string(path));
  return *object;
}
template <class T>
T& Named(std::string_view path) {
  return Named(path).Require<T>();
}

inline std::string TextAt(std::string_view path) { return Named<Text>(path).GetText(); }
inline bool IsShown(const Target& target) { return target.Find() != nullptr; }

}  // namespace paws::test
