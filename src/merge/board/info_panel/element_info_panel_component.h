#pragma once

#include <vector>

#include "merge/model/messages.h"
#include "platform/scene/component.h"

namespace paws {
class Button;
class IMessageBus;
}  // namespace paws

namespace paws::merge {

class ElementInfo;
struct FieldLogicModel;

/// Describes the selected element and offers what can be done with it.
class ElementInfoPanelComponent final : public Component {
 public:
  static void Describe(Schema<ElementInfoPanelComponent>& schema);

 private:
  void OnStarted() override;
  void OnUpdate() override;
  template <class... GeneratorMessages>
  void FollowGenerators();

  void OnSelected(const SelectedElementMessage& message);
  void OnRemoved(const RemoveElementMessage& message);
  void OnUnlocked(const UnlockElementMessage& message) { UpdatePanel(message.element->Point()); }
  void OnItemInfoClicked() const;
  /// Does nothing unless the selected element stands at `point`.
  void UpdatePanel(GridPoint point) const;
  void ResetSelection();

  /// Shown while nothing is selected.
  Ref<SceneObject> _commonLabel;
  Ref<Button> _infoButton;
  std::vector<Ref<ElementInfo>> _elementInfos;

  IMessageBus* _messageBus = nullptr;
  FieldLogicModel* _field = nullptr;
  FieldElementPtr _selectedElement;
};

}  // namespace paws::merge
