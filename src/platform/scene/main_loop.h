#pragma once

#include <functional>

#include "platform/core/event.h"

namespace paws {

class SceneObject;

/// The points of a frame at which the platform's systems run, in their order.
enum class Stage {
  Input,    ///< after scene loads and finished worker tasks
  Physics,  ///< once per fixed step, after the components' fixed updates
  Tweens,   ///< after starts, updates and routines
  Animators,
  Agents,
  Layout,  ///< after late updates and destruction: the last thing before drawing
  Quit,    ///< not part of a frame: at an orderly quit, after everything is destroyed
};

/// The frame. The host calls `Step` and then draws; tests call `Step` alone.
class MainLoop {
 public:
  static constexpr double kFrameSeconds = 1.0 / 60.0;

  /// Runs one frame that lasted `realSeconds`.
  static void Step(double realSeconds = kFrameSeconds);
  static Event<>& At(Stage stage);

  /// Asks the host to quit after this frame.
  static void RequestQuit();
  static bool IsQuitRequested();
  /// The orderly quit: quit handlers, destruction of every scene, and waiting for the workers.
  static void Quit();
  /// True from the start of `Quit`.
  static bool IsQuitting();
};

/// Logs the exception being handled, with the path of `where` if there is one.
void LogCurrentException(const SceneObject* where);

/// Calls game code from the platform: an exception is logged, and the frame goes on.
template <class Callback>
void Guarded(const SceneObject* where, Callback&& callback) {
  try {
    callback();
  } catch (...) {
    LogCurrentException(where);
  }
}

}  // namespace paws
