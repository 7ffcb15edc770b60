#include "platform/render/gl/world_target.h"

#include <stdexcept>
#include <string>

namespace paws {
namespace {

// One triangle that covers the screen at depth 0.5, with no attributes.
constexpr std::string_view kWholeScreen = R"(
out vec2 uv;
void main() {
  uv = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
  gl_Position = vec4(uv * 2.0 - 1.0, 0.0, 1.0);
})";

// The pixel and its eight neighbours, and the brightness at the four corners between them: each the
// mean of the four pixels that meet there. A pixel is flat where that hardly steps.
constexpr std::string_view kNeighbourhood = R"(
uniform sampler2D drawn;
uniform vec2 texel;
in vec2 uv;
out vec4 pixel;
float Brightness(vec3 color) { return dot(color, vec3(0.299, 0.587, 0.114)); }
vec3 At(vec2 offset) { return texture(drawn, uv + offset * texel).rgb; }
vec3 middle;
float nw, ne, sw, se, darkest, brightest;
bool IsFlat() {
  ivec2 at = ivec2(uv / texel);
  ivec2 last = textureSize(drawn, 0) - 1;
  float b[9];
  for (int i = 0; i < 9; ++i) {
    vec3 color = texelFetch(drawn, clamp(at + ivec2(i % 3 - 1, i / 3 - 1), ivec2(0), last), 0).rgb;
    if (i == 4) middle = color;
    b[i] = Brightness(color);
  }
  nw = 0.25 * (b[3] + b[4] + b[6] + b[7]);
  ne = 0.25 * (b[4] + b[5] + b[7] + b[8]);
  sw = 0.25 * (b[0] + b[1] + b[3] + b[4]);
  se = 0.25 * (b[1] + b[2] + b[4] + b[5]);
  darkest = min(b[4], min(min(nw, ne), min(sw, se)));
  brightest = max(b[4], max(max(nw, ne), max(sw, se)));
  return brightest - darkest < max(0.04, brightest * 0.12);
}
)";

// Copies the pixel, and marks it with depth 0 where it is not flat.
constexpr std::string_view kMarking = R"(
void main() {
  gl_FragDepth = IsFlat() ? 1.0 : 0.0;
  pixel = vec4(middle, 1.0);
})";

// Across a step, the edge runs square to it. The pixel takes the average of a few samples along
// the edge, or of the nearest two when the longer reach would cross into another colour. Flat
// pixels are left as they are.
constexpr std::string_view kSmoothing = R"(
void main() {
  if (IsFlat()) {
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

std::string WithNeighbourhood(std::string_view main) {
  return std::string(kNeighbourhood).append(main);
}

}  // namespace

WorldTarget::WorldTarget(glm::ivec2 size)
    : _size(size),
      _marking(kWholeScreen, WithNeighbourhood(kMarking)),
      _smoothing(kWholeScreen, WithNeighbourhood(kSmoothing)) {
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

// Smoothing every pixel costs more than the rest of the world's drawing, yet most of a picture is
// flat. A software rasteriser skips the shading of pixels that fail an early depth test, so a cheap
// pass copies the picture and marks the pixels that are not flat, and the smoothing runs on those.
// Without a depth buffer both passes cover every pixel, and the picture comes out the same.
void WorldTarget::Resolve(glm::ivec2 origin) const {
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(origin.x, origin.y, _size.x, _size.y);
  glDisable(GL_BLEND);
  glEnable(GL_DEPTH_TEST);
  glDepthMask(GL_TRUE);
  glDepthFunc(GL_ALWAYS);
  DrawWholeScreen(_marking);
  glDepthMask(GL_FALSE);
  glDepthFunc(GL_GREATER);  // at depth 0.5, the triangle passes only over the marks' 0
  DrawWholeScreen(_smoothing);
  glDepthMask(GL_TRUE);
  glDisable(GL_DEPTH_TEST);
}

void WorldTarget::DrawWholeScreen(const gl::Program& program) const {
  program.Use();
  program.Set("drawn", 0);
  program.Set("texel", 1.0F / Vec2(_size));
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, _drawn.Id());
  glBindVertexArray(_noAttributes.Id());
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glBindVertexArray(0);
}

}  // namespace paws
