#pragma once

#include <map>
#include <string>

#include "platform/content/resources.h"
#include "platform/core/math.h"

namespace paws {

/// Colours by the names that a model's parts use.
using NamedColors = std::map<std::string, Color>;

/// Changes how a whole model looks. The default leaves it as modelled.
class Material final : public Asset {
 public:
  static void Describe(Schema<Material>& schema);

  /// What becomes of a part's colour; `name` is empty for a colour that has none.
  Color Apply(const std::string& name, Color color) const;

  /// Whether the model is water, with a pattern of ripples that lies flat in the world.
  bool HasRipples() const { return _ripples.a > 0; }
  Color RippleColor() const { return _ripples; }
  /// World units to one repeat of the pattern.
  float TextureSize() const { return _textureSize; }
  /// How far the pattern is scrolled along X and Z, in repeats.
  Vec2 TextureOffset() const { return _textureOffset; }
  void SetTextureOffset(Vec2 offset) { _textureOffset = offset; }

 private:
  /// These replace the model's colours of the same names, and are not washed.
  NamedColors _colors;
  /// Painted over every other colour, as thickly as its alpha says.
  Color _wash{1, 1, 1, 0};
  Color _ripples{1, 1, 1, 0};
  float _textureSize = 8;
  Vec2 _textureOffset{0};
};

}  // namespace paws
