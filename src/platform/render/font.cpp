/*
 * Measures a line by shaping it and scaling where its last glyph ends; no glyphs give 0.
 */
#include "platform/render/font.h"

#include "platform/render/raster/typeface.h"

namespace paws {

float Font::Width(std::string_view line, float size) {
  const std::vector<typeface::Glyph> glyphs = typeface::Shape(line);
  return glyphs.empty() ? 0 : (glyphs.back().x + glyphs.back().advance) * size;
}

}  // namespace paws
