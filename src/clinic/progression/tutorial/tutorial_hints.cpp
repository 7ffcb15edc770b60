/*
 * Switches the tutorial's hint panels so that a card being shown replaces whichever child of the
 * object was open, with the static calls reaching the cards through the `instance` set in
 * `OnCreated`.
 */
#include "clinic/progression/tutorial/tutorial_hints.h"

#include "platform/content/schema.h"

namespace paws::clinic {
namespace {

Ref<TutorialHints> instance;

}  // namespace

void TutorialHints::Card::Describe(Schema<Card>& schema) {
  schema.Field("hint", &Card::hint).Required();
  schema.Field("panel", &Card::panel).Required();
}

void TutorialHints::Describe(Schema<TutorialHints>& schema) {
  schema.Field("cards", &TutorialHints::_cards).Required();
}

void TutorialHints::OnCreated() { instance = this; }

void TutorialHints::Show(TutorialHint hint) {
  for (const Card& card : instance->_cards) {
    // A card already open is skipped, so it isn't switched off and on again; a hint without a card
    // leaves the panels as they were.
    if (card.hint != hint || card.panel->ActiveSelf()) continue;
    HideAll();
    card.panel->SetActive(true);
  }
}

void TutorialHints::HideAll() {
  for (SceneObject* panel : instance->Object().Children()) panel->SetActive(false);
}

}  // namespace paws::clinic
