/*
 * Holds the current tutorial stage in file-wide state and passes the clinic's happenings on as
 * static events. A load and a change of stage both go through `EnableTutorial`, which tells the
 * listeners and asks for a save; `Save` then writes the stage and the nurse grant flag together.
 * `Initialise` has to run before an arrow is made or the tutorial table is reported, since those
 * static methods reach the pool and the scene event through `instance`.
 */
#include "clinic/progression/tutorial/tutorial_controller.h"

#include <utility>

#include "platform/animation/tween.h"
#include "platform/content/schema.h"
#include "platform/storage/prefs.h"
#include "shell/menu/main_menu_handler.h"

namespace paws::clinic {
namespace {

Ref<TutorialController> instance;
TutorialStage currentStage = TutorialStage::None;
bool isNurseGrantPaid = false;

}  // namespace

void TutorialArrowBehaviour::Activate() {
  constexpr float kSeconds = 0.4F;
  GetTransform().SetLocalScale(0.0F);
  Tween::Scale(&GetTransform(), 1.0F, kSeconds).Ease(Easing::BackOut);
}

void TutorialArrowBehaviour::Disable() {
  constexpr float kSeconds = 0.2F;
  // Stops a growth that is still running, which would otherwise pull the scale back towards 1
  // during the shrinking.
  Tween::KillAll(&GetTransform());
  Tween::Scale(&GetTransform(), 0.0F, kSeconds).Ease(Easing::BackIn).Then(this, [this] {
    Object().SetActive(false);
  });
}

void TutorialController::Describe(Schema<TutorialController>& schema) {
  schema.Field("arrowTemplate", &TutorialController::_arrowPool).Required();
  schema.Field("defaultTutorialStage", &TutorialController::_defaultTutorialStage);
  schema.Field("onTutoTableUnlocked", &TutorialController::_onTutoTableUnlocked);
}

void TutorialController::Initialise() {
  instance = this;
  _arrowPool.SetHome(Object());
  SaveController::RegisterSaveObject(this);
}

void TutorialController::Unload() { instance->_arrowPool.ReturnAll(); }

// Without a record a default `TutorialSave` is used; its stage is `None`, so the tutorial starts
// at `_defaultTutorialStage`.
void TutorialController::Load(const SavedRecord* saveObject) {
  const auto save = saveObject != nullptr ? saveObject->As<TutorialSave>() : TutorialSave();
  const bool hasStage = save.tutorialStage != TutorialStage::None;
  // Set before the stage is announced, so that a listener calling `TakeNurseGrant` gets the saved
  // answer.
  isNurseGrantPaid = save.isNurseGrantPaid;
  EnableTutorial(hasStage ? save.tutorialStage : _defaultTutorialStage);
}

SavedRecord TutorialController::Save() const {
  return SavedRecord(TutorialSave{currentStage, isNurseGrantPaid});
}

TutorialStage TutorialController::CurrentTutorialStage() { return currentStage; }

bool TutorialController::IsCleared() {
  return currentStage == TutorialStage::Done || Prefs::GetInt(kClearedKey) == 1;
}

void TutorialController::EnableTutorial(TutorialStage stage) {
  if (stage == TutorialStage::Done) Prefs::SetInt(kClearedKey, 1);
  // The exchange runs before the event goes out, so listeners already read the new stage from
  // `CurrentTutorialStage`. Going from `PickMoney` to `UnlockFirstTable` raises
  // (`UnlockFirstTable`, `PickMoney`).
  OnTutorialStageCompleted.Raise(stage, std::exchange(currentStage, stage));
  SaveController::MarkAsSaveIsRequired();
}

bool TutorialController::TakeNurseGrant() {
  // The first call swaps false for true and goes on; a later one gets true back and leaves without
  // asking for a save.
  if (std::exchange(isNurseGrantPaid, true)) return false;
  SaveController::MarkAsSaveIsRequired();
  return true;
}

TutorialArrowBehaviour& TutorialController::CreateTutorialArrow(Vec3 position) {
  auto& arrow = instance->_arrowPool.Get().Require<TutorialArrowBehaviour>();
  arrow.GetTransform().SetPosition(position);
  // An arrow from the pool may still have the rotation of its last use.
  arrow.GetTransform().SetRotation(kNoRotation);
  arrow.Activate();
  return arrow;
}

void TutorialController::TutoTableUnlocked() {
  ShowRewardPanelSoon();
  instance->_onTutoTableUnlocked.Raise();
}

void TutorialController::ShowRewardPanelSoon() {
  constexpr float kDelay = 1;
  // Without a menu there is neither gift nor panel.
  if (shell::MainMenuHandler* menu = shell::MainMenuHandler::Instance()) {
    // Paid at once, and written with the table that earned it, in one step: an advertisement's
    // table is written at once, which takes the staged files along.
    menu->GiveTableGift();
    SaveController::SaveSoon();
    Tween::After(menu, kDelay, [menu] { menu->RewardPanel().SetActive(true); });
  }
}

void TutorialController::OnZoneOpened(Zone& zone) { OnZoneOpenedEvent.Raise(zone); }

void TutorialController::OnAnimalPicked(AnimalBehaviour& animal) {
  OnAnimalPickedEvent.Raise(animal);
}

void TutorialController::OnAnimalPlacedOnTable(AnimalBehaviour& animal, TableBehaviour& table) {
  OnAnimalPlacedOnTableEvent.Raise(animal, table);
}

void TutorialController::OnItemPicked(Item& item) { OnItemPickedEvent.Raise(item); }

void TutorialController::OnAnimalCured(AnimalBehaviour& animal) {
  OnAnimalCuredEvent.Raise(animal);
}

void TutorialController::OnMoneyPicked() { OnMoneyPickedEvent.Raise(); }

void TutorialController::OnTableUnlocked(TableBehaviour& table) {
  OnTableUnlockedEvent.Raise(table);
}

void TutorialController::OnTableZoneUnlocked(TableZoneBehaviour& tableZone) {
  OnTableZoneUnlockedEvent.Raise(tableZone);
}

void TutorialController::OnNurseHired() { OnNurseHiredEvent.Raise(); }

}  // namespace paws::clinic
