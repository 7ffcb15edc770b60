/*
 * Keeps the window's size and density for the whole process, and derives the game's centred part
 * from them at each call.
 */
#include "platform/render/screen.h"

#include <algorithm>

namespace paws {
namespace {

constexpr glm::ivec2 kNarrowest{9, 21};
constexpr glm::ivec2 kWidest{3, 4};

glm::ivec2 windowSize{540, 960};
float pixelsPerInch = 96;

}  // namespace

glm::ivec2 Screen::Size() {
  // A 1920x1080 window gives 810x1080, with bars of 555 at the sides; 540x1500 gives 540x1260,
  // with bars of 120 above and below.
  return {std::clamp(windowSize.y * kWidest.x / kWidest.y, 1, windowSize.x),
          std::min(windowSize.x * kNarrowest.y / kNarrowest.x, windowSize.y)};
}

float Screen::Aspect() {
  const Vec2 size = Size();
  return size.x / size.y;
}

float Screen::Dpi() { return pixelsPerInch; }

void Screen::SetDpi(float dpi) { pixelsPerInch = dpi; }

// At least 1 each way, so that the clamp in `Size` has ordered bounds and `Aspect` never divides
// by zero.
void Screen::SetWindowSize(glm::ivec2 pixels) { windowSize = glm::max(pixels, 1); }

glm::ivec2 Screen::WindowSize() { return windowSize; }

glm::ivec2 Screen::Origin() { return (windowSize - Size()) / 2; }

Vec2 Screen::FromWindow(Vec2 windowPoint) {
  return Vec2(windowPoint.x, static_cast<float>(windowSize.y) - windowPoint.y) - Vec2(Origin());
}

Vec2 Screen::ToWindow(Vec2 screenPoint) {
  const Vec2 point = screenPoint + Vec2(Origin());
  return {point.x, static_cast<float>(windowSize.y) - point.y};
}

}  // namespace paws
