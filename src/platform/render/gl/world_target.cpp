#include "platform/render/gl/world_target.h"

#include <stdexcept>

namespace paws {
namespace {

// One triangle that covers the screen, with no attributes.
constexpr std::string_view kWholeScreen = R"(
out vec2 uv;
void main() {
  uv = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
  gl_Position = vec4(uv * 2.0 - 1.0, 0.0, 1.0);
})";

// Where the brightness steps across a pixel's neighbours, the edge runs square to the step. The
// pixel takes the average of a few samples along the edge, or of the nearest two when the longer
// reach would cross into another colour. Flat areas are left as they are.
constexpr std::string_view kSmoothing = R"(
uniform sampler2D drawn;
uniform vec2 texel;
in vec2 uv;
out vec4 pixel;
float Brightness(vec3 color) { return dot(color, vec3(0.299, 0.587, 0.114)); }
vec3 At(vec2 offset) { return texture(drawn, uv + offset * texel).rgb; }
void main() {
  vec3 middle = At(vec2(0.0));
  float m = Brightness(middle);
  float nw = Brightness(At(vec2(-0.5, 0.5)));
  float ne = Brightness(At(vec2(0.5, 0.5)));
  float sw = Brightness(At(vec2(-0.5, -0.5)));
  float se = Brightness(At(vec2(0.5, -0.5)));
  float darkest = min(m, min(min(nw, ne), min(sw, se)));
  float brightest = max(m, max(max(nw, ne), max(sw, se)));
  if (brightest - darkest < max(0.04, brightest * 0.12)) {
    pixel = vec4(middle, 1.0);
    return;
  }
  vec2 along = vec2(sw + se - nw - ne, nw + sw - ne - se);
  float damping = max((nw + ne + sw + se) * 0.03, 1.0 / 128.0);
  along = clamp(along / (min(abs(along.x), abs(along.y)) + damping), -4.0, 4.0);
  vec3 near = 0.5 * (At(along * (-1.0 / 6.0)) + At(along * (1.0 / 6.0)));
  vec3 far = 0.5 * near + 0.25 * (At(along * -0.5) + At(along * 0.5));
  float f = Brightness(far);
  pixel = vec4(f < darkest || f > brightest ? near : far, 1.0);
})";

}  // namespace

WorldTarget::WorldTarget(glm::ivec2 size) : _size(size), _smoothing(kWholeScreen, kSmoothing) {
  glBindTexture(GL_TEXTURE_2D, _drawn.Id());
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);

  glBindFramebuffer(GL_FRAMEBUFFER, _drawnFrame.Id());
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _drawn.Id(), 0);
  glBindRenderbuffer(GL_RENDERBUFFER, _depth.Id());
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.x, size.y);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, _depth.Id());
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    throw std::runtime_error("The graphics driver cannot make a picture of the window's size");
  }
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void WorldTarget::Begin(Color background) const {
  glBindFramebuffer(GL_FRAMEBUFFER, _drawnFrame.Id());
  glViewport(0, 0, _size.x, _size.y);
  glDepthMask(GL_TRUE);
  glClearColor(background.r, background.g, background.b, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void WorldTarget::Resolve(glm::ivec2 origin) const {
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(origin.x, origin.y, _size.x, _size.y);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_BLEND);
  _smoothing.Use();
  _smoothing.Set("drawn", 0);
  _smoothing.Set("texel", 1.0F / Vec2(_size));
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, _drawn.Id());
  glBindVertexArray(_noAttributes.Id());
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glBindVertexArray(0);
}

}  // namespace paws
