#pragma once

#include <optional>

#include "platform/render/flat_frame.h"
#include "platform/render/gl/flat_pass.h"
#include "platform/render/gl/world_target.h"
#include "platform/render/world/world_renderer.h"

namespace paws {

class Camera;

/// Draws the scenes into the window. Its OpenGL context must be current for as long as it lives.
class Renderer {
 public:
  void Draw();
  /// The whole window as it was just drawn.
  static Bitmap ReadWindow();

 private:
  void DrawWorld(const Camera& camera);

  FlatFrame _frame;
  FlatPass _flatPass;
  std::optional<WorldRenderer> _worldRenderer;  // made when first needed, for a quick start
  std::optional<WorldTarget> _worldTarget;
};

}  // namespace paws
