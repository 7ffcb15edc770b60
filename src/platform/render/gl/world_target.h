#pragma once

#include "platform/render/gl/objects.h"

namespace paws {

/// The colour and depth buffers that the world is drawn into. A software rasteriser pays four times
/// over for multisampling, so the edges are smoothed instead on the way to the window, blending
/// across the steps where colours meet.
class WorldTarget {
 public:
  explicit WorldTarget(glm::ivec2 size);

  glm::ivec2 Size() const { return _size; }
  /// Binds and clears it.
  void Begin(Color background) const;
  /// Smooths the picture into the window's framebuffer at `origin`, and leaves that bound. Uses the
  /// window's depth buffer, if it has one, to smooth only the pixels that need it.
  void Resolve(glm::ivec2 origin) const;

 private:
  void DrawWholeScreen(const gl::Program& program) const;

  glm::ivec2 _size;
  gl::Texture _drawn;
  gl::Renderbuffer _depth;
  gl::Framebuffer _drawnFrame;
  gl::Program _marking;
  gl::Program _smoothing;
  gl::VertexArray _noAttributes;
};

}  // namespace paws
