#pragma once

struct SDL_Window;

namespace paws {

/// Passes the window's size, the pointer and the keys on to the game. Closing asks for a quit.
void PumpWindowInput(SDL_Window* window);

}  // namespace paws
