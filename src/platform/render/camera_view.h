#pragma once

#include "platform/core/math.h"

namespace paws {

/// What a camera sees in one frame. The world is left-handed (X right, Y up, Z forward), and so is
/// view space; clip space is OpenGL's.
struct CameraView {
  Mat4 view{1};
  Mat4 projection{1};
  Mat4 viewProjection{1};
  Vec3 position{0};
  Vec3 right{1, 0, 0};
  Vec3 up{0, 1, 0};
  Vec3 forward{0, 0, 1};
  glm::ivec2 size{1};  ///< In pixels.
};

}  // namespace paws
