#include "platform/render/gl/world_target.h"

#include <stdexcept>

namespace paws {
namespace {

constexpr int kSamples = 4;

void Attach(const gl::Renderbuffer& buffer, GLenum attachment, GLenum format, glm::ivec2 size,
            int samples) {
  glBindRenderbuffer(GL_RENDERBUFFER, buffer.Id());
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Id());
}

void Copy(GLuint from, GLuint to, glm::ivec2 origin, glm::ivec2 size) {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
  glBlitFramebuffer(0, 0, size.x, size.y, origin.x, origin.y, origin.x + size.x, origin.y + size.y,
                    GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

}  // namespace

WorldTarget::WorldTarget(glm::ivec2 size) : _size(size) {
  glBindFramebuffer(GL_FRAMEBUFFER, _resolvedFrame.Id());
  Attach(_resolved, GL_COLOR_ATTACHMENT0, GL_RGBA8, size, 0);
  glBindFramebuffer(GL_FRAMEBUFFER, _drawn.Id());
  Attach(_samples, GL_COLOR_ATTACHMENT0, GL_RGBA8, size, kSamples);
  Attach(_depth, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, size, kSamples);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    throw std::runtime_error("The graphics driver cannot make a picture of the window's size");
  }
}

void WorldTarget::Begin(Color background) const {
  glBindFramebuffer(GL_FRAMEBUFFER, _drawn.Id());
  glViewport(0, 0, _size.x, _size.y);
  glDepthMask(GL_TRUE);
  glClearColor(background.r, background.g, background.b, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void WorldTarget::Resolve(glm::ivec2 origin) const {
  // Samples may only be resolved in place and into their own format, which the window need not
  // have.
  Copy(_drawn.Id(), _resolvedFrame.Id(), {0, 0}, _size);
  Copy(_resolvedFrame.Id(), 0, origin, _size);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

}  // namespace paws
