/*
 * Copies SDL surfaces into grids of premultiplied pixels, reshapes those grids and lends them back
 * to SDL for saving. Surfaces are held by an owning pointer from the moment they arrive, so an
 * exception frees them too. Premultiplying happens once, in `Take`, and shrinking relies on it: a
 * clear pixel adds no colour to a mean.
 */
#include "platform/render/raster/bitmap.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

#include <SDL_image.h>
#include <fmt/format.h>

namespace paws {
namespace {

Bitmap::Surface Own(SDL_Surface* surface) {
  if (surface == nullptr) throw std::runtime_error(SDL_GetError());
  return {surface, SDL_FreeSurface};
}

/// Shrinks the rows to `width` and swaps rows with columns, so that two passes shrink both ways.
Bitmap ShrinkAndTranspose(const Bitmap& source, int width) {
  const glm::ivec2 size = source.Size();
  const float span = static_cast<float>(size.x) / static_cast<float>(width);
  Bitmap result({size.y, width});
  for (int x = 0; x < width; ++x) {
    const float from = static_cast<float>(x) * span;
    // The bound keeps rounding in `from + span` from reaching past the last column.
    const float to = std::min(from + span, static_cast<float>(size.x));
    for (int y = 0; y < size.y; ++y) {
      Vec4 sum(0);
      for (int column = static_cast<int>(from); static_cast<float>(column) < to; ++column) {
        const auto left = static_cast<float>(column);
        // Each column counts by the part of it that is covered. Shrinking 5 columns to 2 gives a
        // span of 2.5, so the first pixel takes columns 0 and 1 whole and half of column 2.
        sum += Vec4(source.At(column, y)) * (std::min(to, left + 1) - std::max(from, left));
      }
      result.At(y, x) = Pixel(sum / span + 0.5F);
    }
  }
  return result;
}

}  // namespace

Bitmap Bitmap::Take(SDL_Surface* surface) {
  const Surface source = Own(surface);
  const Surface rgba = Own(SDL_ConvertSurfaceFormat(source.get(), SDL_PIXELFORMAT_RGBA32, 0));
  Bitmap bitmap({rgba->w, rgba->h});
  for (int y = 0; y < rgba->h; ++y) {
    // The pitch is in bytes and may include padding, so rows cannot be stepped by width.
    const auto* row = static_cast<const Pixel*>(rgba->pixels) + y * (rgba->pitch / sizeof(Pixel));
    for (int x = 0; x < rgba->w; ++x) {
      const Pixel pixel = row[x];
      const auto weighted = [&](int channel) { return (channel * pixel.a + 127) / 255; };
      bitmap.At(x, y) = Pixel(weighted(pixel.r), weighted(pixel.g), weighted(pixel.b), pixel.a);
    }
  }
  return bitmap;
}

Bitmap Bitmap::Cut(glm::ivec2 corner, glm::ivec2 size) const {
  Bitmap result(size);
  for (int y = 0; y < size.y; ++y) {
    const int row = std::clamp(corner.y + y, 0, _size.y - 1);
    for (int x = 0; x < size.x; ++x)
      result.At(x, y) = At(std::clamp(corner.x + x, 0, _size.x - 1), row);
  }
  return result;
}

Bitmap Bitmap::Shrunk(glm::ivec2 size) const {
  if (size == _size) return *this;
  // From 300x200 to 100x50, the first pass gives 200x100 and the second 100x50, upright again.
  return ShrinkAndTranspose(ShrinkAndTranspose(*this, size.x), size.y);
}

void Bitmap::FlipVertically() {
  for (int y = 0; y < _size.y / 2; ++y)
    std::swap_ranges(&At(0, y), &At(0, y) + _size.x, &At(0, _size.y - 1 - y));
}

Bitmap::Surface Bitmap::AsSurface() const {
  // The surface borrows the pixels, so it must be gone before this bitmap is changed in size or
  // destroyed.
  return Own(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(Data()), _size.x, _size.y, 32,
                                                _size.x * static_cast<int>(sizeof(Pixel)),
                                                SDL_PIXELFORMAT_RGBA32));
}

void Bitmap::SavePng(const std::filesystem::path& file) const {
  if (IMG_SavePNG(AsSurface().get(), file.c_str()) != 0) {
    throw std::runtime_error(fmt::format("cannot write {}: {}", file.string(), SDL_GetError()));
  }
}

}  // namespace paws
