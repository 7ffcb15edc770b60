#pragma once

#include "platform/render/sprite.h"

namespace paws {

/// How opaque a sprite, which must not be empty, is at `point`: in its own units, from its lower
/// left corner. It rasterises the picture on each call, so it suits a tap but not a frame.
float SpriteAlphaAt(const Sprite& sprite, Vec2 point);

}  // namespace paws
