/*
 * Recolours a model's parts: a colour replaced by name is returned as it is, while any other is
 * mixed towards the wash and keeps its own alpha.
 */
#include "platform/render/world/material.h"

#include "platform/content/schema.h"

namespace paws {

void Material::Describe(Schema<Material>& schema) {
  schema.Field("colors", &Material::_colors);
  schema.Field("wash", &Material::_wash);
  schema.Field("ripples", &Material::_ripples);
  schema.Field("textureSize", &Material::_textureSize).Positive();
}

Color Material::Apply(const std::string& name, Color color) const {
  if (const auto replaced = _colors.find(name); replaced != _colors.end()) return replaced->second;
  return Mix(color, _wash, _wash.a).WithAlpha(color.a);
}

}  // namespace paws
