/*
 * Copies the item template that belongs to a window and fills the copy with an element's icon or
 * the unknown look. Both methods go through TemplateOf and CopyOf, and fill the copy only when one
 * was made.
 */
#include "merge/board/factories/element_info_factory.h"

#include "merge/board/factories/copy_of.h"
#include "merge/board/windows/element_info_items.h"

namespace paws::merge {
namespace {

constexpr std::pair<ElementInfoType, std::string_view> kTemplateLocations[] = {
    {ElementInfoType::InfoWindow, "Prefabs/Windows/ElementInfo/ElementInfoWindowItem"},
    {ElementInfoType::UserProgressWindow, "Prefabs/Windows/UserProgress/UserProgressWindowItem"},
};

Template TemplateOf(ElementInfoType infoType) {
  for (const auto& [type, path] : kTemplateLocations) {
    if (type == infoType) return Template::Find(path);
  }
  // An empty template, for a type that the table lacks, makes CopyOf return null, which both
  // methods pass on to their caller.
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
