#pragma once

#include <vector>

#include "platform/core/math.h"

namespace paws {

class Camera;
class DrawList;

enum class DrawSpace {
  World,    ///< Among the models that a perspective camera sees, and hidden by the nearer ones.
  Camera,   ///< Over all that one camera sees.
  Overlay,  ///< Over every camera, in screen pixels.
};

/// Where a drawable comes in the frame. Within a space: by layer, by order, in the world from far
/// to near, and then in the order they were shown.
struct DrawPlacement {
  DrawSpace space = DrawSpace::Overlay;
  const Camera* camera = nullptr;  ///< For `DrawSpace::Camera`.
  int sortingLayer = 0;
  int sortingOrder = 0;
  Vec3 position{0};    ///< For `DrawSpace::World`.
  bool onTop = false;  ///< For `DrawSpace::World`: models do not hide it.
  /// World units to one local unit of content that is not scaled (a canvas's world scale). Content
  /// at this scale is rasterised pixel for pixel.
  float unitScale = 1;
};

/// Anything flat that the renderer draws: a canvas, a picture in the world, particles.
class Drawable {
 public:
  Drawable() = default;
  Drawable(const Drawable&) = delete;
  Drawable& operator=(const Drawable&) = delete;
  virtual ~Drawable() { SetDrawn(false); }

  virtual DrawPlacement Placement() const = 0;
  virtual void Draw(DrawList& list) = 0;

  /// Those being drawn, in the order they were shown.
  static const std::vector<Drawable*>& All();

 protected:
  /// A component calls this as it is enabled and disabled.
  void SetDrawn(bool drawn);

 private:
  bool _drawn = false;
};

}  // namespace paws
