#pragma once

#include "platform/render/flat_mesh.h"
#include "platform/render/raster/atlas.h"

namespace paws {

/// All that the drawables show in one frame, sorted and turned into triangles. It needs no GPU.
struct FlatFrame {
  Atlas atlas;
  /// Drawn among the models. Empty when `screen` hides it all.
  FlatMesh world;
  /// What the world holds `onTop`. It needs no depth, so it goes straight to the window.
  FlatMesh overWorld;
  /// What the cameras' canvases and the overlays put on top.
  FlatMesh screen;

  /// Replaces the meshes with what the scenes show now.
  void Collect();
};

}  // namespace paws
