#pragma once

#include "platform/core/math.h"

namespace paws {

/// The part of the window that shows the game. Screen points are pixels from its lower-left corner.
class Screen {
 public:
  /// In pixels; 540x960 until a window says otherwise.
  static glm::ivec2 Size();
  static int Width() { return Size().x; }
  static int Height() { return Size().y; }
  /// Width over height.
  static float Aspect();
  /// Pixels to an inch; 96 until a window says otherwise.
  static float Dpi();
  static void SetDpi(float dpi);

  /// Fits the game into a window of this many pixels: it fills any shape from 9:21 to 3:4 and is
  /// centred in the others.
  static void SetWindowSize(glm::ivec2 pixels);
  static glm::ivec2 WindowSize();
  /// The game's lower-left corner, in pixels from the window's.
  static glm::ivec2 Origin();

  /// Between screen points and window pixels, which count from the top-left corner.
  static Vec2 FromWindow(Vec2 windowPoint);
  static Vec2 ToWindow(Vec2 screenPoint);
};

}  // namespace paws
