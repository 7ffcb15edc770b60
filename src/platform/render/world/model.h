#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/render/world/limb.h"
#include "platform/render/world/material.h"
#include "platform/render/world/shape.h"

namespace paws {

/// A colour written out, or the name of one of the model's `colors`.
struct Paint {
  std::string name;
  Color color;
};

void Read(const Content& content, Paint& paint);

/// One entry of a model's `parts`; docs/content.md explains the fields.
struct ModelPart : Shape {
  struct Repeat {
    static void Describe(Schema<Repeat>& schema);

    int count = 1;
    Vec3 step{0};
  };

  static void Describe(Schema<ModelPart>& schema);

  Vec3 at{0};
  Vec3 turn{0};
  float lift = 0;
  bool mirror = false;
  Repeat repeat;
  Paint paint;
  bool shadow = false;
  bool glow = false;
  bool covers = false;
};

/// Coloured shapes, fixed to an object and to the joints below it.
class Model final : public Asset {
 public:
  static void Describe(Schema<Model>& schema);

  /// With those of the included models, and with every mirrored and repeated copy.
  const std::vector<Limb>& Limbs() const;
  /// With those of the included models.
  NamedColors Colors() const;
  /// Flat on the floor: it takes shadows, hides nothing, and is drawn from the lowest part up.
  bool IsGround() const { return _isGround; }
  /// Casts one shadow round all its parts, as a person or an animal does, rather than one for each:
  /// a crowd's shadows then overlap far less, and take less time to fill.
  bool CastsOneShadow() const;

 private:
  struct JointedParts {
    static void Describe(Schema<JointedParts>& schema);

    std::vector<std::string> joints;
    std::vector<ModelPart> parts;
  };

  void AddTo(std::vector<Limb>& limbs) const;
  bool DeclaresItsColors() const;

  std::vector<const Model*> _include;
  NamedColors _colors;
  std::vector<ModelPart> _parts;
  std::vector<JointedParts> _jointedParts;
  bool _isGround = false;
  bool _castsOneShadow = false;
  mutable std::optional<std::vector<Limb>> _limbs;
};

}  // namespace paws
