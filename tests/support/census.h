#pragma once

#include <vector>

#include "platform/scene/scene_object.h"
#include "platform/scene/scenes.h"

namespace paws::test {

/// Every such component of the loaded scenes, active or not.
template <class T>
std::vector<const T*> EveryOne() {
  std::vector<const T*> all;
  for (const SceneObject* root : Scenes::Roots()) {
    for (const T* each : root->GetAllInChildren<T>()) all.push_back(each);
  }
  return all;
}

template <class T>
int CountActive() {
  int count = 0;
  for (const T* each : EveryOne<T>()) count += each->Object().ActiveInHierarchy() ? 1 : 0;
  return count;
}

}  // namespace paws::test
