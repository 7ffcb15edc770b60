#include "platform/host/window_input.h"

#include <SDL.h>

#include "platform/render/screen.h"
#include "platform/scene/main_loop.h"
#include "platform/ui/joystick.h"
#include "platform/ui/pointer.h"

namespace paws {
namespace {

/// By position on the keyboard, so that WASD is the same four keys in every layout.
Vec2 HeldDirection() {
  const Uint8* keys = SDL_GetKeyboardState(nullptr);
  const auto held = [&](SDL_Scancode arrow, SDL_Scancode letter) {
    return keys[arrow] != 0 || keys[letter] != 0 ? 1 : 0;
  };
  const Vec2 direction(
      held(SDL_SCANCODE_RIGHT, SDL_SCANCODE_D) - held(SDL_SCANCODE_LEFT, SDL_SCANCODE_A),
      held(SDL_SCANCODE_UP, SDL_SCANCODE_W) - held(SDL_SCANCODE_DOWN, SDL_SCANCODE_S));
  return direction == Vec2(0) ? direction : glm::normalize(direction);
}

/// Events count in the window's points, of which a dense screen has fewer than pixels.
Vec2 ToScreen(SDL_Window* window, int x, int y) {
  glm::ivec2 points(1);
  SDL_GetWindowSize(window, &points.x, &points.y);
  return Screen::FromWindow((Vec2(x, y) + 0.5F) * Vec2(Screen::WindowSize()) /
                            Vec2(glm::max(points, 1)));
}

/// SDL reports the first finger as the mouse.
void Dispatch(SDL_Window* window, const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      MainLoop::RequestQuit();
      break;
    case SDL_MOUSEMOTION:
      Pointer::Move(ToScreen(window, event.motion.x, event.motion.y));
      break;
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button == SDL_BUTTON_LEFT)
        Pointer::Press(ToScreen(window, event.button.x, event.button.y));
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT)
        Pointer::Release(ToScreen(window, event.button.x, event.button.y));
      break;
    case SDL_MOUSEWHEEL:
      Pointer::Scroll(ToScreen(window, event.wheel.mouseX, event.wheel.mouseY),
                      event.wheel.preciseY);
      break;
    default:
      break;
  }
}

}  // namespace

void PumpWindowInput(SDL_Window* window) {
  for (SDL_Event event; SDL_PollEvent(&event) != 0;)
    Guarded(nullptr, [&] { Dispatch(window, event); });
  Joystick::SetKeys(HeldDirection());

  glm::ivec2 pixels(0);
  SDL_GL_GetDrawableSize(window, &pixels.x, &pixels.y);
  Screen::SetWindowSize(pixels);
}

}  // namespace paws
