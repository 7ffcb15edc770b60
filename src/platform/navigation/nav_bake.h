#pragma once

#include <memory>
#include <vector>

#include "platform/core/math.h"

namespace paws {

class NavMesh;

/// A rectangle lying on the ground plane; the vectors hold x and z.
struct GroundRect {
  Vec2 center{0};
  Vec2 halfSize{0};
  Vec2 right{1, 0};  ///< Unit direction of the rectangle's first side.
};

/// What a mesh is baked from: wherever there is floor and no obstacle can be walked on.
struct NavGeometry {
  std::vector<GroundRect> floors;
  std::vector<GroundRect> obstacles;
};

struct NavSettings {
  float cellSize = 0.5F;     ///< Halving it makes a bake four times as long.
  float agentRadius = 1.0F;  ///< The margin kept from every wall and edge.
};

/// The making of one mesh, cut into steps that are short enough to run one a frame.
class NavBake {
 public:
  NavBake(NavGeometry geometry, const NavSettings& settings);
  ~NavBake();

  /// Does the next step; true once none is left.
  bool Step();
  /// The finished mesh; null when nothing can be walked on.
  std::unique_ptr<NavMesh> TakeMesh();

 private:
  struct Work;
  std::unique_ptr<Work> _work;
};

}  // namespace paws
