#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/render/world/shape.h"

namespace paws {

struct ModelPart;

/// The pieces of a model that move as one.
class Limb {
 public:
  /// One placed copy of a part.
  struct Piece {
    const ModelPart* part;
    Mat4 toJoint;
    /// Of a sphere round the part's centre that holds it.
    float radius;
  };

  explicit Limb(std::string joint) : _joint(std::move(joint)) {}

  /// Adds every mirrored and repeated copy of a part, which must outlive the limb.
  void Add(const ModelPart& part);

  /// The path of the object that it follows; empty for the renderer's own.
  const std::string& Joint() const { return _joint; }
  const std::vector<Piece>& Pieces() const { return _pieces; }
  /// Of a sphere round the joint that holds every piece.
  float Radius() const { return _radius; }

  /// A mesh for each piece, in the joint's space, true to within about `tolerance` and without the
  /// triangles that another piece covers. They are made when first asked for.
  const std::vector<Mesh>& Meshes(float tolerance) const;

 private:
  /// The tolerance halves with every second level.
  static constexpr int kDetailLevels = 11;

  Mesh MeshOf(const Piece& piece, float tolerance) const;

  std::string _joint;
  std::vector<Piece> _pieces;
  float _radius = 0;
  mutable std::array<std::vector<Mesh>, kDetailLevels> _meshes;
};

}  // namespace paws
