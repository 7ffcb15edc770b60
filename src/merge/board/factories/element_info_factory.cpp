#include "merge/board/factories/element_info_factory.h"

#include "merge/board/factories/copy_of.h"
#include "merge/board/windows/element_info_items.h"

namespace paws::merge {
namespace {

Template TemplateOf(ElementInfoType infoType) {
  switch (infoType) {
    case ElementInfoType::InfoWindow:
      return Template::Find("Prefabs/Windows/ElementInfo/ElementInfoWindowItem");
    case ElementInfoType::UserProgressWindow:
      return Template::Find("Prefabs/Windows/UserProgress/UserProgressWindowItem");
  }
  return {};
}

}  // namespace

ElementInfoItemComponent* ElementInfoFactory::CreateElementWindowItem(
    const ElementConfig& elementConfig, ElementInfoType infoType, bool isLocked,
    SceneObject& parent) {
  auto* item = CopyOf<ElementInfoItemComponent>(TemplateOf(infoType), parent);
  if (item != nullptr) item->SetIcon(elementConfig, isLocked);
  return item;
}

ElementInfoItemComponent* ElementInfoFactory::CreateUnknownElementWindowItem(
    ElementInfoType infoType, SceneObject& parent) {
  auto* item = CopyOf<ElementInfoItemComponent>(TemplateOf(infoType), parent);
  if (item != nullptr) item->SetUnknown();
  return item;
}

}  // namespace paws::merge
