#pragma once

#include "platform/core/math.h"

namespace paws {

class Content;

/// Fractions of a rectangle from its lower left corner: two numbers, or a name such as "top-left".
Vec2 ReadPoint(const Content& content);

}  // namespace paws
