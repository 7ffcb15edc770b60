#pragma once

#include <string_view>
#include <vector>

#include "platform/render/raster/bitmap.h"

/// The two font files. Everything here may be called from any thread.
namespace paws::typeface {

/// The side of an emoji's square picture, in pixels and in reference units.
constexpr int kEmojiSize = 128;

/// A letter or an emoji at its place in a line.
struct Glyph {
  char32_t letter = 0;
  std::string_view emoji;  ///< Within the shaped text; empty for a letter.
  float x = 0;             ///< In ems from the line's start, as is `advance`.
  float advance = 0;
};

std::vector<Glyph> Shape(std::string_view line);

/// Whether `text` is exactly one emoji that the font has.
bool IsEmoji(std::string_view text);
Bitmap RasteriseEmoji(std::string_view emoji);

/// Letters are drawn this many times too large and shrunk, which also places them between pixels.
constexpr int kOversampling = 3;

/// One look of a letter. Lengths are in pixels times `kOversampling`.
struct LetterKey {
  char32_t letter = 0;
  int size = 0;
  int outline = 0;  ///< How much the letter is thickened all round.
  int shift = 0;    ///< To the right, less than a pixel.

  // NOLINTNEXTLINE(modernize-use-nullptr): the checker misreads the defaulted comparison
  auto operator<=>(const LetterKey&) const = default;
};

/// A white letter, and the pixel corner in it (from the top left) where the pen stands.
struct LetterImage {
  Bitmap bitmap;
  glm::ivec2 pen{0};
};

/// The bitmap of a blank is empty.
LetterImage RasteriseLetter(const LetterKey& key);

}  // namespace paws::typeface
