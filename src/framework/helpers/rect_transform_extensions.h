#pragma once

#include "platform/scene/transform.h"

namespace paws::RectTransformExtensions {

/// Makes the rectangle fill its parent.
inline void Stretch(RectTransform& rectangle) {
  rectangle.SetAnchors(Vec2(0), Vec2(1));
  rectangle.SetOffsets(Vec2(0), Vec2(0));
}

}  // namespace paws::RectTransformExtensions
