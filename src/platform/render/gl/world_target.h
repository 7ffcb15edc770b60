#pragma once

#include "platform/render/gl/objects.h"

namespace paws {

/// The multisampled colour and depth buffers that the world is drawn into. Flat drawing has smooth
/// edges of its own, and goes straight to the window at a fraction of the cost.
class WorldTarget {
 public:
  explicit WorldTarget(glm::ivec2 size);

  glm::ivec2 Size() const { return _size; }
  /// Binds and clears it.
  void Begin(Color background) const;
  /// Copies the picture to `origin` in the window's framebuffer, and leaves that bound.
  void Resolve(glm::ivec2 origin) const;

 private:
  glm::ivec2 _size;
  gl::Renderbuffer _samples;
  gl::Renderbuffer _depth;
  gl::Renderbuffer _resolved;
  gl::Framebuffer _drawn;
  gl::Framebuffer _resolvedFrame;
};

}  // namespace paws
