#include "platform/render/raster/picture.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <mutex>
#include <sstream>
#include <stdexcept>

#include <SDL_image.h>
#include <fmt/format.h>

#include "platform/content/resources.h"
#include "platform/render/raster/typeface.h"

namespace paws {
namespace {

constexpr int kMostSvgPixels = 2040;  // fits a page of the atlas

/// The numbers in an attribute of the root element; none when it is absent.
std::vector<float> RootNumbers(std::string_view svg, std::string_view attribute) {
  const std::size_t start = std::min(svg.find("<svg"), svg.size());
  std::string root(svg.substr(start, svg.find('>', start) - start));
  std::ranges::replace_if(
      root, [](char c) { return c == '\n' || c == '\t' || c == ','; }, ' ');
  const std::string opening = fmt::format(" {}=", attribute);
  const std::size_t at = root.find(opening);
  if (at == std::string::npos) return {};
  std::istringstream value(root.substr(std::min(at + opening.size() + 1, root.size())));
  return {std::istream_iterator<float>(value), std::istream_iterator<float>()};
}

Picture ReadSvg(std::string_view name) {
  const std::string file = fmt::format("Sprites/{}.svg", name);
  std::ifstream stream(Resources::Locate(file).value_or(""));
  if (!stream)
    throw std::runtime_error(fmt::format("\"{}\" is not an emoji, and there is no {}", name, file));
  Picture picture;
  picture.name = name;
  picture.svg.assign(std::istreambuf_iterator<char>(stream), {});

  const std::vector<float> width = RootNumbers(picture.svg, "width");
  const std::vector<float> height = RootNumbers(picture.svg, "height");
  const std::vector<float> viewBox = RootNumbers(picture.svg, "viewBox");
  if (width.size() == 1 && height.size() == 1) {
    picture.size = {width[0], height[0]};
  } else if (viewBox.size() == 4) {
    picture.size = {viewBox[2], viewBox[3]};
  }
  if (picture.size.x <= 0 || picture.size.y <= 0) {
    throw std::runtime_error(fmt::format("{}: <svg> needs a width and a height", file));
  }

  std::vector<float> border = RootNumbers(picture.svg, "data-border");
  if (border.size() <= 1) border.resize(4, border.empty() ? 0 : float{border[0]});
  if (border.size() != 4 || std::ranges::min(border) < 0 ||
      border[0] + border[2] > picture.size.x || border[1] + border[3] > picture.size.y) {
    throw std::runtime_error(
        fmt::format("{}: data-border must be one or four widths that fit the picture", file));
  }
  picture.border = {border[0], border[1], border[2], border[3]};
  return picture;
}

}  // namespace

const Picture& Picture::Named(std::string_view name) {
  static std::mutex mutex;
  static std::map<std::string, Picture, std::less<>> pictures;
  {
    const std::scoped_lock lock(mutex);
    if (const auto known = pictures.find(name); known != pictures.end()) return known->second;
  }
  // Read without the lock: reading goes through the resources' own lock, which a worker building
  // an asset holds while it asks for a picture here.
  Picture picture = typeface::IsEmoji(name)
                        ? Picture{std::string(name), Vec2(typeface::kEmojiSize), {}, {}}
                        : ReadSvg(name);
  const std::scoped_lock lock(mutex);
  return pictures.emplace(name, std::move(picture)).first->second;
}

int Picture::MostPixels() const { return svg.empty() ? typeface::kEmojiSize : kMostSvgPixels; }

Bitmap Picture::Rasterise(int pixels) const {
  const glm::ivec2 wanted =
      glm::max(glm::round(size * (static_cast<float>(pixels) / std::max(size.x, size.y))), 1.0F);
  if (svg.empty()) return typeface::RasteriseEmoji(name).Shrunk(wanted);

  // The loader keeps proportions and rounds up, which would leave a faint last row or column, so
  // the size is written into the root element instead, where the last of two attributes counts.
  std::string sized = svg;
  const std::size_t rootEnd = sized.find('>', sized.find("<svg"));
  const std::string viewBox = RootNumbers(svg, "viewBox").empty()
                                  ? fmt::format(R"( viewBox="0 0 {} {}")", size.x, size.y)
                                  : "";
  sized.insert(rootEnd, fmt::format(R"({} width="{}" height="{}" preserveAspectRatio="none")",
                                    viewBox, wanted.x, wanted.y));
  SDL_RWops* stream = SDL_RWFromConstMem(sized.data(), static_cast<int>(sized.size()));
  SDL_Surface* surface = IMG_LoadSVG_RW(stream);
  SDL_RWclose(stream);
  return Bitmap::Take(surface);
}

}  // namespace paws
