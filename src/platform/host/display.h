#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/core/math.h"

namespace paws {

class Bitmap;

/// The window, or a stand-in for it that needs no screen, with the renderer that draws into it.
/// There is one at a time. Opening throws, with a message fit to show the player, when it cannot.
class Display {
 public:
  static constexpr glm::ivec2 kDefaultSize{540, 960};

  /// Without a size, the default or as much of it as fits the screen.
  static Display OpenWindow(const char* title, std::optional<glm::ivec2> size);
  static Display OpenOffscreen(glm::ivec2 size);

  /// Shows `message` in a box on the desktop and waits until the player closes it, for a problem
  /// that ends the game before it has a window. Does nothing where no desktop can be reached: with
  /// neither DISPLAY nor WAYLAND_DISPLAY set, or a driver that shows nothing.
  static void ShowProblem(const char* title, const std::string& message);

  Display(Display&& other) noexcept;
  ~Display();

  /// Runs and shows frames, 60 a second, until the window is closed, the game asks to quit or the
  /// process is asked to stop.
  void RunUntilQuit();

  /// Draws the scenes as they are, and waits for the last pixel.
  void Draw();
  /// Draws, and returns the whole window.
  Bitmap Capture();

 private:
  struct Parts;

  explicit Display(std::unique_ptr<Parts> parts);

  std::unique_ptr<Parts> _parts;
};

}  // namespace paws
