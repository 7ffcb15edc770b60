#pragma once

#include <string>
#include <vector>

#include "framework/windows/window_base.h"
#include "framework/windows/window_presenter.h"

namespace paws {
class Text;
}

namespace paws::merge {

class ElementConfig;
class ElementInfoItemComponent;
class ElementInfoItemsPanelComponent;
struct EvolutionData;

struct ElementInfoArgs final : WindowArgs {
  explicit ElementInfoArgs(const ElementConfig* element) : elementConfig(element) {}

  const ElementConfig* elementConfig;
};

class ElementInfoWindow final : public WindowBase {
 public:
  static void Describe(Schema<ElementInfoWindow>& schema);

  void SetTitle(std::string title);
  ElementInfoItemsPanelComponent& EvolutionPanel() const { return *_evolutionPanel; }
  ElementInfoItemsPanelComponent& GeneratesPanel() const { return *_generatesPanel; }
  ElementInfoItemsPanelComponent& CreatedFromPanel() const { return *_createdFromPanel; }
  float SpacingInsidePanels() const { return _spacingInsidePanels; }
  /// Puts the panels that show one below another, and makes the scrolled content hold them.
  void StackPanels() const;

 private:
  Ref<Text> _windowTitleText;
  float _spacingBetweenPanels = 0;
  float _spacingInsidePanels = 0;
  Ref<ElementInfoItemsPanelComponent> _evolutionPanel;
  Ref<ElementInfoItemsPanelComponent> _generatesPanel;
  Ref<ElementInfoItemsPanelComponent> _createdFromPanel;
  Ref<RectTransform> _scrollContent;
};

/// Explains one element: its chain, what it produces, and where it comes from.
class ElementInfoPresenter final : public WindowPresenter<ElementInfoWindow> {
 public:
  /// Opens the window for `element`, over a blackout.
  static void Open(const ElementConfig& element, bool closePrevious);

 private:
  struct PanelContents {
    std::string title;
    std::vector<const ElementConfig*> elements;
    /// Set when the elements are the steps of that chain.
    const EvolutionData* chain = nullptr;
    bool isLocked = false;
  };

  using WindowPresenter::OnInitialize;
  void OnInitialize(const IWindowArgs* args) override;
  PanelContents Sources(const EvolutionData* chain) const;
  void SetupPanel(ElementInfoItemsPanelComponent& panel, const PanelContents& contents);
  /// A tile that leads on to its own element; null when there is no template for it.
  ElementInfoItemComponent* CreateComponent(const ElementConfig& element, bool isLocked,
                                            SceneObject& parent);

  const ElementConfig* _selectedConfig = nullptr;
};

}  // namespace paws::merge
