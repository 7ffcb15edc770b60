/*
 * Makes the scene view of a board element together with the presenter that drives it, drawing on
 * one pool for each config. The pool's callbacks are given neither element nor parent, so
 * CreateFieldElement leaves both in members before it calls Get. CreateView builds a new view, and
 * onGet then updates and activates it as it would a reused one.
 */
#include "merge/board/factories/field_element_visual_factory.h"

#include <stdexcept>

#include <fmt/core.h>

#include "merge/board/elements/generator_element.h"
#include "merge/board/factories/icon_factory.h"
#include "merge/board/factories/view_pools.h"
#include "merge/model/configs/configs_service.h"

namespace paws::merge {
namespace {

// A value that matches neither case, say 7, falls out of the switch and throws with the text
// "Unknown item type: 7".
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
  _actualElement = element;
  _actualParent = &parent;
  auto pool = _pools.find(&element->Config());
  // The key is the config's address, so elements that share one config object share a pool, and
  // that object must stay where it is while the pool exists.
  if (pool == _pools.end()) pool = _pools.emplace(&element->Config(), MakePool()).first;
  IFieldElementPresenter& presenter = pool->second.Get();
  _actualElement = nullptr;  // the view holds it from now on
  SceneObject& view = presenter.GetView().Object();
  if (view.Parent() != &parent) view.SetParent(&parent, false);
  return presenter;
}

FieldElementVisualFactory::ViewPool* FieldElementVisualFactory::PoolOf(
    const ElementConfig& config) {
  const auto found = _pools.find(&config);
  return found != _pools.end() ? &found->second : nullptr;
}

FieldElementVisualFactory::ViewPool FieldElementVisualFactory::MakePool() {
  // A new view is shown the element twice, as it is made and as it is handed out.
  return ViewPool({.create = [this]() -> IFieldElementPresenter& { return CreateView(); },
                   .onGet =
                       [this](IFieldElementPresenter& presenter) {
                         // The element is set before the view is activated, so a reused view does
                         // not appear with its previous one.
                         presenter.Update(_actualElement);
                         presenter.Activate(true);
                       },
                   .onRelease =
                       [](IFieldElementPresenter& presenter) {
                         presenter.Release();
                         presenter.Activate(false);
                       },
                   .onDestroy = [](IFieldElementPresenter& presenter) { presenter.Remove(); },
                   .objectOf = [](IFieldElementPresenter& presenter) -> SceneObject& {
                     return presenter.GetView().Object();
                   }},
                  kViewPoolLimits);
}

IFieldElementPresenter& FieldElementVisualFactory::CreateView() {
  // Elements of one config must share a type, since a reused view keeps the template and presenter
  // chosen here.
  const ElementType type = _actualElement->infoParameters.type;
  auto& view =
      _configsService->GetElementTemplate(type).Instantiate<FieldElementView>(_actualParent);
  _iconFactory->CreateIcon(_actualElement->Config(), view.IconContainer());

  IFieldElementPresenter& presenter = AttachPresenter(view, type);
  presenter.Update(_actualElement);
  // Comes last, so that the view initializes with its icon, presenter and element in place.
  view.Initialize();
  return presenter;
}

}  // namespace paws::merge
