/*
 * Hands its style to the model renderer on the same object when enabled, and clears it when
 * disabled if that renderer is still there.
 */
#include "platform/render/world/outline.h"

#include "platform/content/schema.h"

namespace paws {

void Outline::Describe(Schema<Outline>& schema) {
  schema.Field("color", &Outline::_color);
  schema.Field("width", &Outline::_width).Positive();  // world units
}

void Outline::OnEnabled() {
  Object().Require<ModelRenderer>().SetOutline(OutlineStyle{_color, _width});
}

void Outline::OnDisabled() {
  if (auto* renderer = Get<ModelRenderer>()) renderer->SetOutline(std::nullopt);
}

}  // namespace paws
