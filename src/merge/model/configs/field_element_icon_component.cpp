/*
 * Builds an element's icon from two nested objects: an outer one that carries the component and
 * stretches over its parent on start, and an inner one that shows the sprite, scaled down. Keeping
 * the scale on the inner object leaves the margin intact when the outer one stretches.
 */
#include "merge/model/configs/field_element_icon_component.h"

#include "framework/helpers/rect_transform_extensions.h"
#include "merge/model/configs/element_config.h"
#include "platform/ui/image.h"

namespace paws::merge {
namespace {

constexpr float kImageScale = 0.8F;

}  // namespace

FieldElementIconComponent& FieldElementIconComponent::Create(const ElementConfig& config,
                                                             SceneObject* parent) {
  SceneObject& object = SceneObject::CreateRect("Icon", parent);
  auto& image = SceneObject::CreateRect("Image", &object).Add<Image>();
  image.SetSprite(config.CommonSettings().icon);
  // The picture lies over its parent, so it must let taps through.
  image.SetRaycastTarget(false);
  image.GetTransform().SetLocalScale(kImageScale);
  auto& icon = object.Add<FieldElementIconComponent>();
  // GetImage dereferences this without a test, so an icon has to come from Create.
  icon._image = &image;
  return icon;
}

Image& FieldElementIconComponent::GetImage() const { return *_image; }

void FieldElementIconComponent::OnStarted() { RectTransformExtensions::Stretch(GetRect()); }

}  // namespace paws::merge
