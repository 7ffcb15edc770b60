#pragma once

#include "platform/render/gl/objects.h"
#include "platform/render/world/world_mesh.h"

namespace paws {

/// Draws the models. Private to the platform; it needs a current OpenGL context for all its life.
class WorldRenderer {
 public:
  WorldRenderer();

  /// Draws into the bound target, whose depth must be clear. The ground leaves the depth alone, so
  /// flat things that are drawn afterwards can lie on it at any height.
  void Draw(const CameraView& view);

 private:
  void DrawGround();
  void DrawShadows();
  void DrawWaters(const CameraView& view);
  void DrawTriangles(const WorldMesh::Indices& indices);

  WorldMesh _mesh;
  gl::Program _plain;
  gl::Program _water;
  gl::VertexArray _layout;
  gl::Buffer _vertices;
  gl::Buffer _indices;
};

}  // namespace paws
