#include "platform/ui/alignment.h"

#include <array>

#include "platform/content/content.h"

namespace paws {

void Read(const Content& content, Alignment& alignment) {
  static constexpr std::array<std::array<std::string_view, 3>, 3> kNames{{
      {"bottom-left", "bottom", "bottom-right"},
      {"left", "center", "right"},
      {"top-left", "top", "top-right"},
  }};
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      if (kNames[row][column] != content.String()) continue;
      alignment.point = Vec2(column, row) * 0.5F;
      return;
    }
  }
  content.Expected(R"(a named point such as "center", "left" or "top-right")");
}

}  // namespace paws
