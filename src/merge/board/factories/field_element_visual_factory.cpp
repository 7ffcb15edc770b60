#include "merge/board/factories/field_element_visual_factory.h"

#include <stdexcept>

#include <fmt/core.h>

#include "merge/board/elements/generator_element.h"
#include "merge/board/factories/icon_factory.h"
#include "merge/model/configs/configs_service.h"

namespace paws::merge {
namespace {

IFieldElementPresenter& AttachPresenter(FieldElementView& view, ElementType type) {
  switch (type) {
    case ElementType::Regular:
      return view.Attach<FieldElementPresenter>();
    case ElementType::Generator:
      return view.Attach<FieldElementGeneratorPresenter>();
  }
  throw std::invalid_argument(fmt::format("Unknown item type: {0}", static_cast<int>(type)));
}

}  // namespace

void FieldElementVisualFactory::Introduce(Injector& inject) {
  inject(_configsService, _iconFactory);
}

IFieldElementPresenter& FieldElementVisualFactory::CreateFieldElement(
    const FieldElementPtr& element, SceneObject& parent) {
  const ElementType type = element->infoParameters.type;
  auto& view = _configsService->GetElementTemplate(type).Instantiate<FieldElementView>(&parent);
  _iconFactory->CreateIcon(element->Config(), view.IconContainer());

  IFieldElementPresenter& presenter = AttachPresenter(view, type);
  presenter.Update(element);
  view.Initialize();
  presenter.Activate(true);
  return presenter;
}

}  // namespace paws::merge
