#pragma once

#include <vector>

#include "platform/render/drawable.h"
#include "platform/render/flat_mesh.h"
#include "platform/render/raster/atlas.h"

namespace paws {

/// All that the drawables show in one frame, sorted and turned into triangles. It needs no GPU.
class FlatFrame {
 public:
  Atlas atlas;
  /// Drawn among the models. Empty when `screen` hides it all.
  FlatMesh world;
  /// What the world holds `onTop`. It needs no depth, so it goes straight to the window.
  FlatMesh overWorld;
  /// What the cameras' canvases and the overlays put on top.
  FlatMesh screen;

  /// Replaces the meshes with what the scenes show now.
  void Collect() {
    CollectScreen();
    CollectWorld();
  }
  /// Or in two steps: replaces `screen`, and empties the others.
  void CollectScreen();
  /// Whether the main camera sees a world, and `screen` leaves some of it in view.
  bool SeesWorld() const;
  /// When it does, fills `world` and `overWorld`, after `CollectScreen` and before anything is
  /// destroyed. So the models can be drawn in between.
  void CollectWorld();

 private:
  struct Placed {
    Drawable* drawable;
    DrawPlacement placement;
  };

  /// Draws into `mesh` those of `placed` that are in `space`, sorted.
  void Add(FlatMesh& mesh, std::vector<Placed> placed, DrawSpace space, const Camera* camera);

  std::vector<Placed> _placed;
};

}  // namespace paws
