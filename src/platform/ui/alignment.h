#pragma once

#include "platform/core/math.h"

namespace paws {

class Content;

/// Where something sits in a larger rectangle, as fractions from its lower left corner. In content,
/// a named point such as "top-left".
struct Alignment {
  Vec2 point{0.5F};
};

void Read(const Content& content, Alignment& alignment);

}  // namespace paws
