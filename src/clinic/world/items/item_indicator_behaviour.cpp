/*
 * Fades a bubble with a picture in and takes it away again; both kinds of bubble share this
 * through `IconBubble`. An item bubble is merely deactivated, so that it can be used again, while
 * an element bubble is destroyed.
 */
#include "clinic/world/items/item_indicator_behaviour.h"

#include "clinic/world/items/item.h"
#include "merge/model/configs/element_config.h"
#include "platform/content/schema.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"

namespace paws::clinic {

void IconBubble::Describe(Schema<IconBubble>& schema) {
  schema.Field("canvasGroup", &IconBubble::_canvasGroup).Required();
  schema.Field("iconImage", &IconBubble::_iconImage).Required();
}

void IconBubble::FadeIn(const Sprite& icon) {
  constexpr float kSeconds = 0.2F;
  _iconImage->SetSprite(icon);
  _canvasGroup->SetAlpha(0);
  _fade = _canvasGroup->Fade(1, kSeconds);
}

void IconBubble::Vanish() {
  // Stopped first, because a fade still within its 0.2 seconds would raise the alpha again after
  // it is set to 0.
  _fade.Kill();
  _canvasGroup->SetAlpha(0);
  Object().SetActive(false);
}

void ItemIndicatorBehaviour::Describe(Schema<ItemIndicatorBehaviour>& schema) {
  schema.Extends<IconBubble>();
}

void ItemIndicatorBehaviour::Initialise(const Item& item) { FadeIn(item.Icon()); }

void ElementIndicatorBehaviour::Describe(Schema<ElementIndicatorBehaviour>& schema) {
  schema.Extends<IconBubble>();
}

void ElementIndicatorBehaviour::Initialise(const merge::ElementConfig& element) {
  FadeIn(element.CommonSettings().icon);
}

void ElementIndicatorBehaviour::Disable() {
  Vanish();
  Object().Destroy();
}

void ElementsDatabase::Describe(Schema<ElementsDatabase>& schema) {
  schema.Field("elements", &ElementsDatabase::elements).Required();
}

}  // namespace paws::clinic
