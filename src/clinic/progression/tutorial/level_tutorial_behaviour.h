#pragma once

#include <memory>
#include <vector>

#include "clinic/progression/tutorial/tutorial_controller.h"
#include "clinic/world/effects/navigation_controller.h"

namespace paws::shell {
class MainMenuHandler;
}

namespace paws::clinic {

class AnimalSpawner;
class DispenserBuilding;
class Item;
class MoneyStackBehaviour;
enum class AnimalType;
enum class SicknessType;
enum class TutorialHint;

/// Turns the tutorial's stages into the first room's set-up: what is locked, who comes in, and
/// where the arrows lead. The player cures two patients, or else plays the puzzle's first level,
/// collects the pay and buys the second table with it.
class LevelTutorialBehaviour final : public Component {
 public:
  static void Describe(Schema<LevelTutorialBehaviour>& schema);

  /// Chooses the stage to start in. The zones and the player must be ready.
  void Initialise();

 private:
  void TutorialStagesCustomer();
  void BackFromPuzzleTutorial();

  void ActivateStage(TutorialStage stage);
  void LockUpToSecondTable();
  void FreeFirstRoom();
  void OfferLaterRooms();
  void SendForPatient(AnimalType animal, SicknessType sickness);
  Routine OpenFirstLesson();
  Routine OpenSecondLesson();
  Routine PromptSoon(void (shell::MainMenuHandler::*prompt)());
  /// What a player must know who carries on alone from here.
  Routine GiveLastHints();

  void OnAnimalPicked();
  void OnAnimalPlacedOnTable();
  void OnItemPicked(const Item& item);
  void OnAnimalCured();
  void OnMoneyPicked();
  void OnTableUnlocked();
  /// A room, a row or a nurse bought on the player's own: the parting hints are no longer needed.
  void OnBoughtBeyondTheLessons();

  void OnUpdate() override;
  /// Goes by what the player holds, so that the arrows stay right after a detour or a mistake.
  void GuideThroughCure();
  /// What the second table costs beyond the player's money and what lies on the stack.
  int MissingMoney() const;

  void Guide(TutorialHint hint, Transform& goal);
  void PointAt(Transform& goal);
  /// With the arrow at the player's feet alone.
  void GuideTo(Transform& goal);
  /// Whether the arrow at the player's feet still leads there.
  bool IsLeadingTo(const Transform& goal) const;
  void RegisterArrow(Transform& goal);
  void KeepArrowsOnGoal();
  void ClearArrows();
  void ShowWithCamera(Transform& target);

  Color _arrowColor{1, 1, 1, 1};
  Ref<Zone> _secondZone;
  Ref<Zone> _thirdZone;
  Ref<AnimalSpawner> _animalSpawner;
  Ref<Transform> _animalTableTransform;
  Ref<Transform> _binTransform;
  Ref<DispenserBuilding> _soapDispenser;
  Ref<DispenserBuilding> _injectionDispenser;
  Ref<MoneyStackBehaviour> _moneyStackBehaviour;
  Ref<TableBehaviour> _secondTableBehaviour;
  Ref<TableBehaviour> _thirdTableBehaviour;
  Ref<TableBehaviour> _fourthTableBehaviour;
  Ref<TableZoneBehaviour> _tableZoneBehaviour;
  SceneEvent _onTutorialTableUnlocked;

  /// The patient of the stage in force, if it has one.
  Ref<AnimalBehaviour> _spawnedAnimal;
  /// What that stage still waits to do.
  RoutineHandle _stageRoutine;
  RoutineHandle _lastHints;
  bool _hasSeenCure = false;
  /// Someone has taken up the lesson's patient, and it is not on the table yet.
  bool _isAnimalPicked = false;
  /// The player has taken the lesson's medicine, and the patient is not cured yet.
  bool _isItemPicked = false;

  Ref<Transform> _goal;
  Ref<TutorialArrowBehaviour> _tutorialArrowBehaviour;
  std::shared_ptr<NavigationController::ArrowCase> _navigationArrow;
  Ref<Transform> _navigationGoal;
  /// Arrows that still lead where the player was sent before, until they are reached.
  std::vector<std::shared_ptr<NavigationController::ArrowCase>> _earlierArrows;
  Tween _cameraReturn;
};

}  // namespace paws::clinic
