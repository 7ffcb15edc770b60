/*
 * Draws the triangles that WorldMesh builds for a view, in passes whose order matters. The ground
 * goes first and leaves depth untouched, the shadows darken it, solids and water cover both, and
 * translucent pieces blend over the result without writing depth. The passes share one vertex
 * buffer, uploaded once per Draw, and one index buffer, refilled for each list.
 */
#include "platform/render/world/world_renderer.h"

#include <cstddef>

namespace paws {
namespace {

constexpr std::string_view kVertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec4 color;
uniform mat4 viewProjection;
out vec4 litColor;
out vec2 place;
void main() {
  litColor = color;
  place = position.xz;
  gl_Position = viewProjection * vec4(position, 1.0);
})";

constexpr std::string_view kPlainShader = R"(
in vec4 litColor;
out vec4 pixel;
void main() { pixel = litColor; })";

// Short wavy crests, in a pattern that repeats every unit of `uv`.
constexpr std::string_view kWaterShader = R"(
in vec4 litColor;
in vec2 place;
uniform float repeatSize;
uniform vec2 textureOffset;
uniform vec4 rippleColor;
out vec4 pixel;
void main() {
  vec2 uv = (place / repeatSize + textureOffset) * 6.2831853;
  float wave = sin(uv.y * 4.0 + sin(uv.x * 4.0) * 0.7);
  float patches = sin(uv.x * 2.0 + uv.y * 2.0) * 0.5 + sin(uv.x - uv.y * 3.0) * 0.5;
  float crest = smoothstep(0.85, 1.05, wave * 0.8 + patches * 0.35);
  pixel = vec4(mix(litColor.rgb, rippleColor.rgb, crest * rippleColor.a), 1.0);
})";

/// Behind every model, and just before the cleared depth.
constexpr float kShadowDepth = 0.99998F;

}  // namespace

WorldRenderer::WorldRenderer()
    : _plain(kVertexShader, kPlainShader), _water(kVertexShader, kWaterShader) {
  glBindVertexArray(_layout.Id());
  glBindBuffer(GL_ARRAY_BUFFER, _vertices.Id());
  gl::SetAttribute(0, 3, GL_FLOAT, sizeof(WorldVertex), offsetof(WorldVertex, position));
  gl::SetAttribute(1, 4, GL_UNSIGNED_BYTE, sizeof(WorldVertex), offsetof(WorldVertex, color));
  glBindVertexArray(0);
}

void WorldRenderer::Draw(const CameraView& view) {
  _mesh.Build(view);
  glBindVertexArray(_layout.Id());
  gl::Upload(_vertices, GL_ARRAY_BUFFER, _mesh.Vertices(), GL_STREAM_DRAW);
  _plain.Use();
  _plain.Set("viewProjection", view.viewProjection);
  // Building the mesh has already dropped the models' back faces.
  glDisable(GL_CULL_FACE);

  DrawGround();
  DrawShadows();
  glFlush();  // a software rasteriser fills these in while it is handed the rest
  glDisable(GL_BLEND);
  DrawTriangles(_mesh.Solids());
  DrawWaters(view);

  // The water pass may have left its own program in use.
  _plain.Use();
  glEnable(GL_BLEND);
  // The last two factors leave the target's alpha as it was.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
  glDepthMask(GL_FALSE);
  DrawTriangles(_mesh.Translucent());
  // Left off, the mask would also stop later depth clears.
  glDepthMask(GL_TRUE);
  glBindVertexArray(0);
}

void WorldRenderer::DrawGround() {
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_BLEND);
  DrawTriangles(_mesh.Ground());
}

// All shadows are given one depth, so the depth test lets only the first darken each sample.
void WorldRenderer::DrawShadows() {
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LESS);
  glDepthMask(GL_TRUE);
  glEnable(GL_BLEND);
  // This multiplies what is there by the shadow's colour: 0.5 under 0.8 becomes 0.4.
  glBlendFunc(GL_DST_COLOR, GL_ZERO);
  glDepthRangef(kShadowDepth, kShadowDepth);
  DrawTriangles(_mesh.Shadows());
  // Without this, the solids would all land at the shadows' depth.
  glDepthRangef(0, 1);
}

void WorldRenderer::DrawWaters(const CameraView& view) {
  for (const WorldMesh::Water& water : _mesh.Waters()) {
    _water.Use();
    _water.Set("viewProjection", view.viewProjection);
    _water.Set("repeatSize", water.material->TextureSize());
    // The pattern repeats every whole unit, so 7.25 looks the same as 0.25, and small numbers keep
    // the shader precise.
    _water.Set("textureOffset", glm::fract(water.material->TextureOffset()));
    _water.Set("rippleColor", water.material->RippleColor().ToVec4());
    DrawTriangles(water.indices);
  }
}

void WorldRenderer::DrawTriangles(const WorldMesh::Indices& indices) {
  if (indices.empty()) return;
  // The element buffer's binding belongs to the bound vertex array, so _layout must be bound here.
  gl::Upload(_indices, GL_ELEMENT_ARRAY_BUFFER, indices, GL_STREAM_DRAW);
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices.size()), GL_UNSIGNED_INT, nullptr);
}

}  // namespace paws
