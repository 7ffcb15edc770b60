#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include <glm/ext/vector_uint4_sized.hpp>

#include "platform/core/math.h"

struct SDL_Surface;

namespace paws {

/// Red, green, blue and alpha, the colour already multiplied by the alpha.
using Pixel = glm::u8vec4;

/// A rectangle of pixels in memory, top row first.
class Bitmap {
 public:
  using Surface = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;

  Bitmap() = default;
  explicit Bitmap(glm::ivec2 size, Pixel fill = Pixel(0))
      : _size(size), _pixels(static_cast<std::size_t>(size.x) * size.y, fill) {}

  /// Copies and frees a surface. Throws SDL's last error when given none.
  static Bitmap Take(SDL_Surface* surface);

  glm::ivec2 Size() const { return _size; }
  Pixel& At(int x, int y) { return _pixels[static_cast<std::size_t>(y) * _size.x + x]; }
  const Pixel& At(int x, int y) const { return _pixels[static_cast<std::size_t>(y) * _size.x + x]; }
  Pixel* Data() { return _pixels.data(); }
  const Pixel* Data() const { return _pixels.data(); }

  /// The given part; what lies outside this bitmap repeats its edge.
  Bitmap Cut(glm::ivec2 corner, glm::ivec2 size) const;
  /// Each new pixel is the mean of the area that it covers.
  Bitmap Shrunk(glm::ivec2 size) const;
  void FlipVertically();

  /// A view of these pixels, to read them only.
  Surface AsSurface() const;
  /// Throws when the file cannot be written.
  void SavePng(const std::filesystem::path& file) const;

 private:
  glm::ivec2 _size{0};
  std::vector<Pixel> _pixels;
};

}  // namespace paws
