#pragma once

#include <vector>

#include "platform/core/math.h"
#include "platform/render/gl/objects.h"

namespace paws {

class Atlas;
class FlatMesh;

/// Draws flat meshes, and keeps the atlas's pages as textures.
class FlatPass {
 public:
  FlatPass();

  /// Into the bound framebuffer, whose viewport starts at `origin`.
  void Draw(const FlatMesh& mesh, Atlas& atlas, glm::ivec2 origin);

 private:
  void UpdatePages(Atlas& atlas);

  gl::Program _plain;
  gl::Program _textured;
  gl::VertexArray _layout;
  gl::Buffer _vertices;
  gl::Buffer _indices;
  std::vector<gl::Texture> _pages;
};

}  // namespace paws
