#pragma once

#include <vector>

#include "platform/core/enum_names.h"
#include "platform/scene/component.h"

namespace paws::clinic {

enum class TutorialHint {
  PickDog,
  PickCat,
  CarryToTable,
  FetchSoap,
  FetchInjection,
  EmptyHands,
  Treat,
  HowToCure,
  Secretary,
};
PAWS_ENUM_NAMES(TutorialHint, PickDog, PickCat, CarryToTable, FetchSoap, FetchInjection, EmptyHands,
                Treat, HowToCure, Secretary)

/// The cards that say in words what the tutorial's arrows ask for. They are its object's children,
/// and so are the two that the menu opens.
class TutorialHints final : public Component {
 public:
  static void Describe(Schema<TutorialHints>& schema);

  /// Shows that card alone. Showing it again changes nothing.
  static void Show(TutorialHint hint);
  static void HideAll();

 private:
  struct Card {
    static void Describe(Schema<Card>& schema);

    TutorialHint hint = TutorialHint::PickDog;
    Ref<SceneObject> panel;
  };

  void OnCreated() override;

  std::vector<Card> _cards;
};

}  // namespace paws::clinic
