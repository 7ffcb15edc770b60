#pragma once

#include <string_view>

namespace paws {

/// The measures of the game's lettering: Quicksand Bold, with the emoji font for what that lacks.
/// They scale linearly with `size`, the height of an em in any unit, and need no GPU.
class Font {
 public:
  /// How far the pen moves over one line of UTF-8.
  static float Width(std::string_view line, float size);
  /// From one baseline to the next.
  static float LineHeight(float size) { return size * 1.25F; }
  /// The height of a capital letter, for centring by eye.
  static float CapHeight(float size) { return size * 0.7F; }
};

}  // namespace paws
