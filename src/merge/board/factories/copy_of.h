#pragma once

#include "platform/content/template.h"

namespace paws::merge {

/// The `T` of a new copy of `original`; null when the template is empty or has no `T`.
template <class T>
T* CopyOf(const Template& original, SceneObject& parent) {
  return original ? original.Instantiate(&parent).Get<T>() : nullptr;
}

}  // namespace paws::merge
