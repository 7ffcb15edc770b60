/*
 * Uploads a flat mesh and draws it batch by batch, switching program, texture, blending, depth
 * test and scissor as each batch's state asks. Before that it brings the page textures up to date
 * from the atlas's pending uploads. The vertex array is set up once in the constructor, and each
 * draw refills the same buffers.
 */
#include "platform/render/gl/flat_pass.h"

#include <cstddef>

#include "platform/render/flat_mesh.h"
#include "platform/render/raster/atlas.h"

namespace paws {
namespace {

constexpr std::string_view kVertexShader = R"(
layout(location = 0) in vec4 position;
layout(location = 1) in vec2 vertexUv;
layout(location = 2) in vec4 vertexColor;
out vec2 uv;
out vec4 color;
void main() {
  gl_Position = position;
  uv = vertexUv;
  color = vertexColor;
})";

constexpr std::string_view kPlainShader = R"(
in vec4 color;
out vec4 result;
void main() { result = color; })";

// The sampler is never set, so it reads texture unit 0, which Draw makes active.
constexpr std::string_view kTexturedShader = R"(
uniform highp sampler2D page;
in vec2 uv;
in vec4 color;
out vec4 result;
void main() { result = texture(page, uv) * color; })";

void Switch(GLenum capability, bool on) { on ? glEnable(capability) : glDisable(capability); }

}  // namespace

FlatPass::FlatPass()
    : _plain(kVertexShader, kPlainShader), _textured(kVertexShader, kTexturedShader) {
  glBindVertexArray(_layout.Id());
  glBindBuffer(GL_ARRAY_BUFFER, _vertices.Id());
  gl::SetAttribute(0, 4, GL_FLOAT, sizeof(FlatVertex), offsetof(FlatVertex, position));
  gl::SetAttribute(1, 2, GL_FLOAT, sizeof(FlatVertex), offsetof(FlatVertex, uv));
  gl::SetAttribute(2, 4, GL_UNSIGNED_BYTE, sizeof(FlatVertex), offsetof(FlatVertex, color));
  glBindVertexArray(0);
}

void FlatPass::UpdatePages(Atlas& atlas) {
  for (const Atlas::Upload& upload : atlas.TakeUploads()) {
    // A new page's first upload is its white block, so pages arrive in order and one texture is
    // added at a time. After the atlas starts again at page 0, the old textures are reused.
    if (upload.page == std::ssize(_pages)) {
      glBindTexture(GL_TEXTURE_2D, _pages.emplace_back().Id());
      glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, Atlas::kPageSize, Atlas::kPageSize);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }
    glBindTexture(GL_TEXTURE_2D, _pages[upload.page].Id());
    glTexSubImage2D(GL_TEXTURE_2D, 0, upload.corner.x, upload.corner.y, upload.bitmap.Size().x,
                    upload.bitmap.Size().y, GL_RGBA, GL_UNSIGNED_BYTE, upload.bitmap.Data());
  }
}

void FlatPass::Draw(const FlatMesh& mesh, Atlas& atlas, glm::ivec2 origin) {
  glActiveTexture(GL_TEXTURE0);
  UpdatePages(atlas);
  if (mesh.Batches().empty()) return;

  glBindVertexArray(_layout.Id());
  gl::Upload(_vertices, GL_ARRAY_BUFFER, mesh.Vertices(), GL_STREAM_DRAW);
  // The index buffer's binding belongs to the vertex array, so that must be bound first.
  gl::Upload(_indices, GL_ELEMENT_ARRAY_BUFFER, mesh.Indices(), GL_STREAM_DRAW);
  glDisable(GL_CULL_FACE);
  glEnable(GL_SCISSOR_TEST);
  // Shapes may be hidden by models but leave no depth, so among themselves the drawing order
  // decides.
  glDepthMask(GL_FALSE);
  glDepthFunc(GL_LEQUAL);
  // Expects colours already multiplied by their alpha.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  for (const auto& [state, firstIndex, indexCount] : mesh.Batches()) {
    if (state.page == FlatMesh::State::kNoPage) {
      _plain.Use();
    } else {
      _textured.Use();
      glBindTexture(GL_TEXTURE_2D, _pages[state.page].Id());
    }
    Switch(GL_BLEND, state.blended);
    Switch(GL_DEPTH_TEST, state.depthTested);
    // Clips count from the mesh's corner: 10 with an origin of 5 is 15 in the framebuffer.
    const glm::ivec2 corner = origin + state.clip.min;
    const glm::ivec2 size = state.clip.max - state.clip.min;
    glScissor(corner.x, corner.y, size.x, size.y);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(firstIndex * sizeof(std::uint32_t)));
  }
  // Left on, it would also cut later clears.
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);
  glBindVertexArray(0);
}

}  // namespace paws
