/*
 * Builds the window that explains one element: its evolution chain, what it produces and where it
 * comes from. Open passes the config in the window arguments, and OnInitialize looks up the chain,
 * fills the three panels and has the window stack them. Stacking comes last because it needs each
 * panel's final height and whether it is active. A tap on another element's tile opens the window
 * anew for that element.
 */
#include "merge/board/windows/element_info_window.h"

#include "merge/board/factories/element_info_factory.h"
#include "merge/board/windows/element_info_items.h"
#include "merge/model/configs/configs_service.h"
#include "merge/model/player/evolutions_service.h"
#include "platform/content/schema.h"
#include "platform/ui/text.h"

namespace paws::merge {

void ElementInfoWindow::Describe(Schema<ElementInfoWindow>& schema) {
  schema.Extends<WindowBase>();
  schema.Field("windowTitleText", &ElementInfoWindow::_windowTitleText).Required();
  schema.Field("spacingBetweenPanels", &ElementInfoWindow::_spacingBetweenPanels);
  schema.Field("spacingInsidePanels", &ElementInfoWindow::_spacingInsidePanels);
  schema.Field("evolutionPanel", &ElementInfoWindow::_evolutionPanel).Required();
  schema.Field("generatesPanel", &ElementInfoWindow::_generatesPanel).Required();
  schema.Field("createdFromPanel", &ElementInfoWindow::_createdFromPanel).Required();
  schema.Field("scrollContent", &ElementInfoWindow::_scrollContent).Required();
}

void ElementInfoWindow::SetTitle(std::string title) { _windowTitleText->SetText(std::move(title)); }

void ElementInfoWindow::StackPanels() const {
  float top = 0;
  float height = 0;
  // The panels hang below each other, so top runs negative. With all three shown, heights of 100,
  // 50 and 80 and a spacing of 10, they start at 0, -110 and -170, and the content is 260 high.
  for (const auto& panel : {_evolutionPanel, _generatesPanel, _createdFromPanel}) {
    height += _spacingBetweenPanels;
    if (!panel->Object().ActiveSelf()) continue;
    RectTransform& rect = panel->GetRect();
    rect.SetAnchoredPosition({rect.AnchoredPosition().x, top});
    top -= rect.Size().y + _spacingBetweenPanels;
    height += rect.Size().y;
  }
  _scrollContent->SetSize({_scrollContent->Size().x, height});
}

void ElementInfoPresenter::Open(const ElementConfig& element, bool closePrevious) {
  // Lives only until this call returns, so OnInitialize keeps the config pointer and not the
  // arguments.
  const ElementInfoArgs args(&element);
  DiContainer::Get<IWindowSystem>()->OpenWindow<ElementInfoPresenter>(closePrevious, true, &args);
}

void ElementInfoPresenter::OnInitialize(const IWindowArgs* args) {
  // Arguments of another type, or none, give null here, and the window is left unfilled.
  const auto* infoArgs = dynamic_cast<const ElementInfoArgs*>(args);
  if (infoArgs == nullptr) return;
  _selectedConfig = infoArgs->elementConfig;

  const auto* evolutions = DiContainer::Get<IEvolutionsService>();
  const EvolutionData* chain =
      DiContainer::Get<IConfigsService>()->GetEvolutionByElement(_selectedConfig);
  // The type is checked first, so generator settings are read only for generators.
  const bool dropsLocked = _selectedConfig->Type() == ElementType::Generator &&
                           _selectedConfig->GeneratorSettings().generateBlocked;

  ElementInfoWindow& window = View();
  window.SetTitle(chain != nullptr ? chain->name : "");
  SetupPanel(window.EvolutionPanel(), {.title = chain != nullptr ? chain->description : "",
                                       .elements = evolutions->GetEvolutionChain(chain),
                                       .chain = chain});
  SetupPanel(window.GeneratesPanel(), {.title = "Produce:",
                                       .elements = evolutions->GetGenerates(_selectedConfig),
                                       .isLocked = dropsLocked});
  SetupPanel(window.CreatedFromPanel(), Sources(chain));
  window.StackPanels();
}

ElementInfoPresenter::PanelContents ElementInfoPresenter::Sources(
    const EvolutionData* chain) const {
  const auto* evolutions = DiContainer::Get<IEvolutionsService>();
  // Direct sources win. Only when there are none, and the element belongs to a chain, does the
  // panel name what generates the chain's first element, from which this one can be merged.
  auto direct = evolutions->GetGeneratedBy(_selectedConfig);
  if (!direct.empty() || chain == nullptr) {
    return {.title = "Created from:", .elements = std::move(direct)};
  }
  return {.title = "Create by merging items generated from:",
          .elements = evolutions->GetGeneratedBy(chain->chain.front())};
}

void ElementInfoPresenter::SetupPanel(ElementInfoItemsPanelComponent& panel,
                                      const PanelContents& contents) {
  const int count = static_cast<int>(contents.elements.size());
  // An empty panel is switched off, and StackPanels then gives it no place.
  panel.Object().SetActive(count > 0);
  if (count == 0) return;
  // Set before SetupPanelSize, which counts this spacing into the panel's height.
  panel.SetSpacing(View().SpacingInsidePanels());
  panel.SetTitle(contents.title);
  panel.SetupPanelSize(count);

  const bool isChain = contents.chain != nullptr;
  // Only the chain panel has a progress; in the others every element counts as known.
  const int known =
      isChain ? DiContainer::Get<IEvolutionsService>()->GetEvolutionProgress(contents.chain->id)
              : count;
  // Steps count from 1 to match the progress and the number on the tile, hence the index step - 1.
  // With a progress of 3 in a chain of 5, tiles 4 and 5 do not show the generator mark even if
  // they are generators.
  for (int step = 1; step <= count; ++step) {
    const ElementConfig* element = contents.elements[step - 1];
    auto* item = CreateComponent(*element, contents.isLocked, panel.ItemsGrid());
    // The step still counts when no tile was made, so the later numbers stay right.
    if (item == nullptr) continue;
    item->Setup(step <= known && element->Type() == ElementType::Generator,
                element == _selectedConfig, isChain ? std::optional(step) : std::nullopt);
  }
}

ElementInfoItemComponent* ElementInfoPresenter::CreateComponent(const ElementConfig& element,
                                                                bool isLocked,
                                                                SceneObject& parent) {
  auto* item = DiContainer::Get<IElementInfoFactory>()->CreateElementWindowItem(
      element, ElementInfoType::InfoWindow, isLocked, parent);
  if (item == nullptr) return nullptr;
  // The handler keeps a reference to the config, so the config must outlive the tile.
  item->ClickEvent().Add(this, [this, &element] {
    // Ignores a tap on the element already shown, and any tap while the window is not fully open,
    // so quick taps do not open several windows.
    if (&element != _selectedConfig && State() == WindowState::Opened) Open(element, true);
  });
  return item;
}

}  // namespace paws::merge
