/*
 * Leads a new player through the first room by turning tutorial stages into locks, visitors, hints
 * and arrows. Initialise subscribes to the tutorial's events and picks the first stage;
 * ActivateStage then sets up whichever stage the controller reports, and the event handlers ask
 * the controller for the next one. OnUpdate checks the real state of the patient, the player's
 * hands and the money, so the guidance recovers when events alone would leave it behind. The
 * handlers and OnUpdate share _goal, the pointer above it and the navigation arrow at the player's
 * feet, which PointAt, GuideTo and ClearArrows keep in step.
 */
#include "clinic/progression/tutorial/level_tutorial_behaviour.h"

#include <utility>

#include "clinic/progression/pages/ui_controller.h"
#include "clinic/progression/pages/ui_game.h"
#include "clinic/progression/tutorial/tutorial_hints.h"
#include "clinic/world/animals/animal_behaviour.h"
#include "clinic/world/camera/camera_controller.h"
#include "clinic/world/customers/customer_behaviour.h"
#include "clinic/world/items/dispenser_building.h"
#include "clinic/world/items/item.h"
#include "clinic/world/level/level.h"
#include "clinic/world/money/currencies_controller.h"
#include "clinic/world/money/money_stack_behaviour.h"
#include "clinic/world/player/player_behavior.h"
#include "clinic/world/spawner/animal_spawner.h"
#include "clinic/world/tables/table_behaviour.h"
#include "clinic/world/tables/table_zone_behaviour.h"
#include "clinic/world/visitors/visitor_behaviour.h"
#include "clinic/world/zones/zone.h"
#include "platform/content/schema.h"
#include "platform/navigation/nav_mesh_controller.h"
#include "platform/render/virtual_camera.h"
#include "platform/storage/prefs.h"
#include "platform/ui/joystick.h"
#include "shell/analytics/firebase_handler.h"
#include "shell/menu/main_menu_handler.h"
#include "shell/puzzle_progress.h"
#include "shell/scenes/scene_state_manager.h"

namespace paws::clinic {
namespace {

using shell::FirebaseHandler;
using shell::MainMenuHandler;
using shell::PuzzleProgress;

// Kept below kArrowReturnDistance so that the arrow does not flicker at the edge: having reached
// the goal, a player who steps back to 8 sees no arrow, and one who strays to 11 gets a new one.
constexpr float kArrowDisableDistance = 7;
/// A player who strays this far from the goal gets the guidance arrow back.
constexpr float kArrowReturnDistance = 10;
constexpr Vec3 kPointerOffset{0, 8, 0};

constexpr float kCameraSeconds = 2;
constexpr float kPromptDelay = 1;
constexpr float kBackFromPuzzleDelay = 1;
constexpr float kCustomersDelay = 1;
constexpr float kLastHintDelay = 2;
constexpr float kLastHintSeconds = 10;

constexpr ItemType kFirstItemType = ItemType::Soap;
constexpr ItemType kSecondItemType = ItemType::Injection;

TutorialStage Stage() { return TutorialController::CurrentTutorialStage(); }
/// The two lessons in which a patient is cured.
bool IsCuring(TutorialStage stage) {
  return stage == TutorialStage::PickFirstAnimal || stage == TutorialStage::PickSecondAnimal;
}
PlayerBehavior& Player() { return *PlayerBehavior::GetBehavior(); }
bool HasGameBegun() { return Utils::tapToPlay; }

}  // namespace

void LevelTutorialBehaviour::Describe(Schema<LevelTutorialBehaviour>& schema) {
  using Self = LevelTutorialBehaviour;
  schema.Field("arrowColor", &Self::_arrowColor);
  schema.Field("secondZone", &Self::_secondZone).Required();
  schema.Field("thirdZone", &Self::_thirdZone).Required();
  schema.Field("animalSpawner", &Self::_animalSpawner).Required();
  schema.Field("animalTableTransform", &Self::_animalTableTransform).Required();
  schema.Field("binTransform", &Self::_binTransform).Required();
  schema.Field("soapDispenser", &Self::_soapDispenser).Required();
  schema.Field("injectionDispenser", &Self::_injectionDispenser).Required();
  schema.Field("moneyStackBehaviour", &Self::_moneyStackBehaviour).Required();
  schema.Field("secondTableBehaviour", &Self::_secondTableBehaviour).Required();
  schema.Field("thirdTableBehaviour", &Self::_thirdTableBehaviour).Required();
  schema.Field("fourthTableBehaviour", &Self::_fourthTableBehaviour).Required();
  schema.Field("tableZoneBehaviour", &Self::_tableZoneBehaviour).Required();
  schema.Field("onTutorialTableUnlocked", &Self::_onTutorialTableUnlocked);
}

void LevelTutorialBehaviour::Initialise() {
  using Self = LevelTutorialBehaviour;
  // Subscribed before a stage is chosen below, so that ActivateStage hears of the very first one.
  TutorialController::OnTutorialStageCompleted.Add(
      this, [this](TutorialStage stage, TutorialStage /*previous*/) { ActivateStage(stage); });
  TutorialController::OnZoneOpenedEvent.Add(this, &Self::OnBoughtBeyondTheLessons);
  TutorialController::OnAnimalPickedEvent.Add(this, &Self::OnAnimalPicked);
  TutorialController::OnAnimalPlacedOnTableEvent.Add(this, &Self::OnAnimalPlacedOnTable);
  TutorialController::OnItemPickedEvent.Add(this, &Self::OnItemPicked);
  TutorialController::OnAnimalCuredEvent.Add(this, &Self::OnAnimalCured);
  TutorialController::OnMoneyPickedEvent.Add(this, &Self::OnMoneyPicked);
  TutorialController::OnTableUnlockedEvent.Add(this, &Self::OnTableUnlocked);
  TutorialController::OnTableZoneUnlockedEvent.Add(this, &Self::OnBoughtBeyondTheLessons);
  TutorialController::OnNurseHiredEvent.Add(this, &Self::OnBoughtBeyondTheLessons);
  shell::SceneStateManager::Instance().OnGameScene().Add(this, &Self::BackFromPuzzleTutorial);

  // The key and the save are written apart, so the key may have been lost.
  if (TutorialController::IsCleared() || _secondTableBehaviour->IsOpened()) {
    TutorialController::FinishTutorial();
    _animalSpawner->SpawnBulkCustomers();
  } else {
    TutorialStagesCustomer();
  }
}

void LevelTutorialBehaviour::TutorialStagesCustomer() {
  // Puzzle progress stands in for the curing lessons. At level 0 the player starts with the first
  // patient, at level 1 goes straight to collecting the money, and from level 2 on skips the
  // lessons and gets the parting hints alone.
  if (PuzzleProgress::Level() == 0) {
    TutorialController::EnableTutorial(TutorialStage::PickFirstAnimal);
  } else if (PuzzleProgress::Level() == 1) {
    // The lesson lays only what the table still lacks, so a restart keeps what was collected.
    TutorialController::EnableTutorial(TutorialStage::PickMoney);
  } else {
    TutorialController::FinishTutorial();
    // Held apart from _stageRoutine, so that a change of stage, which stops that one, leaves the
    // hints running.
    _lastHints = StartRoutine(GiveLastHints());
  }
}

void LevelTutorialBehaviour::BackFromPuzzleTutorial() {
  if (TutorialController::IsCleared()) {
    // On the first return after the table was bought the stage is still UnlockFirstTable, so the
    // customers may stay. Once FinishTutorial has moved the stage to Done, later returns send them
    // away.
    if (Stage() == TutorialStage::Done) _animalSpawner->SetCustomersToLeave();
    TutorialController::FinishTutorial();
  } else if (PuzzleProgress::Level() == 1) {
    MainMenuHandler::Instance()->TutoBG().SetActive(false);
    Tween::After(this, kBackFromPuzzleDelay,
                 [] { TutorialController::EnableTutorial(TutorialStage::PickMoney); });
  }
}

void LevelTutorialBehaviour::ActivateStage(TutorialStage stage) {
  // Whatever the old stage still had waiting is dropped first, so that a late prompt or patient
  // cannot turn up in the new one. Clearing the patient and the arrows also leaves OnUpdate idle
  // until this stage sets a goal or a patient of its own.
  _stageRoutine.Stop();
  _spawnedAnimal = nullptr;
  ClearArrows();
  switch (stage) {
    case TutorialStage::PickFirstAnimal:
      LockUpToSecondTable();
      // Both dispensers stay shut until the dog is on the table, where OnAnimalPlacedOnTable opens
      // the soap alone.
      _soapDispenser->SetUnlockState(false);
      _injectionDispenser->SetUnlockState(false);
      _animalSpawner->DisableCustomerAutoSpawn();
      _stageRoutine = StartRoutine(OpenFirstLesson());
      FirebaseHandler::SendEvents("TutorialEnter");
      break;
    case TutorialStage::PickSecondAnimal:
      LockUpToSecondTable();
      _soapDispenser->SetUnlockState(true);
      _injectionDispenser->SetUnlockState(false);
      _stageRoutine = StartRoutine(OpenSecondLesson());
      break;
    case TutorialStage::PickMoney:
      LockUpToSecondTable();
      // Tops up what is lacking instead of paying a fixed sum. With a price of 100, 30 in hand and
      // 20 on the stack, 50 is added; entering the stage again then adds nothing.
      _moneyStackBehaviour->AddMoney(MissingMoney());
      PointAt(_moneyStackBehaviour->GetTransform());
      _stageRoutine = StartRoutine(PromptSoon(&MainMenuHandler::ActivateCollectMoneyPanel));
      break;
    case TutorialStage::UnlockFirstTable:
      LockUpToSecondTable();
      // Must follow the general lock, which shuts this table as well.
      _secondTableBehaviour->Unlock();
      PointAt(_secondTableBehaviour->GetTransform());
      _stageRoutine = StartRoutine(PromptSoon(&MainMenuHandler::ActivateUnlockTablePanel));
      break;
    case TutorialStage::Done:
      FreeFirstRoom();
      OfferLaterRooms();
      break;
    default:
      break;
  }
}

// Reaches further than its name: the third and fourth tables, the table zone and both later zones
// are locked too, and automatic spawning stops. Stages that need something open unlock it
// afterwards.
void LevelTutorialBehaviour::LockUpToSecondTable() {
  _secondZone->Lock();
  _thirdZone->Lock();
  _secondTableBehaviour->Lock();
  _thirdTableBehaviour->Lock();
  _fourthTableBehaviour->Lock();
  _tableZoneBehaviour->Lock();
  _animalSpawner->DisableAutoSpawn();
}

void LevelTutorialBehaviour::FreeFirstRoom() {
  _secondTableBehaviour->Unlock();
  _thirdTableBehaviour->Unlock();
  _fourthTableBehaviour->Unlock();
  _tableZoneBehaviour->Unlock();
  _soapDispenser->SetUnlockState(true);
  _injectionDispenser->SetUnlockState(true);
}

void LevelTutorialBehaviour::OfferLaterRooms() {
  _secondZone->SetUnlocked(Prefs::GetInt(Zone::kUnlockKey) == 1);
  // Reads the second zone's state, so that zone has to be set first.
  _thirdZone->SetUnlocked(_secondZone->IsAvailable());
}

void LevelTutorialBehaviour::SendForPatient(AnimalType animal, SicknessType sickness) {
  // Setting the patient is what switches OnUpdate over to GuideThroughCure.
  _spawnedAnimal = _animalSpawner->SpawnVisitorWithRandomAnimal(animal, sickness)->HeldAnimal();
}

Routine LevelTutorialBehaviour::OpenFirstLesson() {
  // Patients are not sent in before the navigation mesh is ready. Until then there is neither a
  // goal nor a patient, so OnUpdate returns early.
  co_await Until(NavMeshController::IsReady);
  SendForPatient(AnimalType::Dog, SicknessType::Dirt);
  if (CustomerBehaviour* customer = _animalSpawner->SpawnSingleCustomerTutorial()) {
    ShowWithCamera(customer->GetTransform());
  }
}

Routine LevelTutorialBehaviour::OpenSecondLesson() {
  co_await Until(NavMeshController::IsReady);
  SendForPatient(AnimalType::Cat_02, SicknessType::Infection);
}

// Takes the panel to open as a pointer to a member function, so that the money and table stages
// share one wait: first for the game to begin, then one second more. As _stageRoutine it is cut
// off when the stage changes.
Routine LevelTutorialBehaviour::PromptSoon(void (MainMenuHandler::*prompt)()) {
  TutorialHints::HideAll();
  co_await Until(HasGameBegun);
  co_await Seconds(kPromptDelay);
  (MainMenuHandler::Instance()->*prompt)();
}

Routine LevelTutorialBehaviour::GiveLastHints() {
  TutorialHints::HideAll();
  co_await Until(HasGameBegun);
  co_await Seconds(kLastHintDelay);
  // A player who skipped the lessons may not have seen a cure. The first hint then stays up with
  // no time limit until OnAnimalCured sets the flag, and after that the secretary hint shows for
  // ten seconds.
  if (!_hasSeenCure) {
    TutorialHints::Show(TutorialHint::HowToCure);
    co_await Until([this] { return _hasSeenCure; });
  }
  TutorialHints::Show(TutorialHint::Secretary);
  co_await Seconds(kLastHintSeconds);
  TutorialHints::HideAll();
}

// Whoever picks it: a visitor who fetches a cured patient counts as well.
void LevelTutorialBehaviour::OnAnimalPicked() {
  // The flag lets one pick-up through until the patient is put on the table, so picking it up
  // twice does not stack a second arrow.
  if (!IsCuring(Stage()) || _isAnimalPicked) return;
  _isAnimalPicked = true;
  // The arrow that led here stays until it is reached.
  RegisterArrow(*_animalTableTransform);
}

void LevelTutorialBehaviour::OnAnimalPlacedOnTable() {
  if (Stage() == TutorialStage::PickFirstAnimal) {
    _isAnimalPicked = false;
    _injectionDispenser->SetUnlockState(false);
    // Only now does the medicine become available, so it cannot be fetched before there is a
    // patient to use it on.
    _soapDispenser->SetUnlockState(true);
    Guide(TutorialHint::FetchSoap, _soapDispenser->GetTransform());
    ShowWithCamera(_soapDispenser->GetTransform());
  } else if (Stage() == TutorialStage::PickSecondAnimal) {
    _isAnimalPicked = false;
    _injectionDispenser->SetUnlockState(true);
    _soapDispenser->SetUnlockState(true);
    Guide(TutorialHint::FetchInjection, _injectionDispenser->GetTransform());
  }
}

void LevelTutorialBehaviour::OnItemPicked(const Item& item) {
  const ItemType wanted = Stage() == TutorialStage::PickFirstAnimal    ? kFirstItemType
                          : Stage() == TutorialStage::PickSecondAnimal ? kSecondItemType
                                                                       : ItemType::None;
  // Outside the two curing lessons nothing is wanted. The separate test for None keeps an item of
  // that type from matching then.
  if (item.Type() != wanted || wanted == ItemType::None || _isItemPicked) return;
  _isItemPicked = true;
  TutorialHints::Show(TutorialHint::Treat);
  // Gives the arrow at the feet without a pointer overhead. GuideThroughCure leaves it so until
  // the table is reached, and then points at the patient.
  GuideTo(*_animalTableTransform);
}

void LevelTutorialBehaviour::OnAnimalCured() {
  // Set before the stage is tested, because GiveLastHints waits for a cure after the lessons are
  // over.
  _hasSeenCure = true;
  if (!IsCuring(Stage())) return;
  _isItemPicked = false;
  TutorialController::EnableTutorial(Stage() == TutorialStage::PickFirstAnimal
                                         ? TutorialStage::PickSecondAnimal
                                         : TutorialStage::PickMoney);
}

void LevelTutorialBehaviour::OnMoneyPicked() {
  if (Stage() != TutorialStage::PickMoney) return;
  if (_tutorialArrowBehaviour) std::exchange(_tutorialArrowBehaviour, nullptr)->Disable();
  TutorialController::EnableTutorial(TutorialStage::UnlockFirstTable);
}

// The stage stays as it is until the next start or return from the puzzle.
void LevelTutorialBehaviour::OnTableUnlocked() {
  if (Stage() != TutorialStage::UnlockFirstTable) return;
  // Skipped once the tutorial is cleared, so that a further table event in the same stage does not
  // start the hints twice.
  if (!TutorialController::IsCleared()) {
    _stageRoutine.Stop();
    // Dropping the goal also stops OnUpdate. Otherwise the money just spent on the table could
    // count as missing and lead back to PickMoney.
    ClearArrows();
    FreeFirstRoom();
    _lastHints = StartRoutine(GiveLastHints());
  }
  _onTutorialTableUnlocked.Raise();
  _animalSpawner->StartCustomersAutoSpawn(kCustomersDelay);
  TutorialController::TutoTableUnlocked();
  Prefs::SetInt(TutorialController::kClearedKey, 1);
  FirebaseHandler::SendEvents("TutorialComplete");
}

void LevelTutorialBehaviour::OnBoughtBeyondTheLessons() {
  // Without this test, a purchase made during a lesson would wipe that lesson's own hint from the
  // screen.
  if (!_lastHints.IsRunning()) return;
  _lastHints.Stop();
  TutorialHints::HideAll();
}

void LevelTutorialBehaviour::OnUpdate() {
  if (!_goal && !_spawnedAnimal) return;
  if (PlayerBehavior::GetBehavior() == nullptr) return;  // The level has been unloaded.
  if (_spawnedAnimal) {
    GuideThroughCure();
  } else if (MissingMoney() > 0) {
    // It went on medicine or a nurse, and nobody comes in to pay before the table is bought.
    TutorialController::EnableTutorial(TutorialStage::PickMoney);
  } else if (Stage() == TutorialStage::PickMoney && _moneyStackBehaviour->CollectedMoney() == 0) {
    TutorialController::EnableTutorial(TutorialStage::UnlockFirstTable);
  }
  KeepArrowsOnGoal();
}

// Called on each update while the stage has a patient; the first condition that holds decides the
// hint. With the dog on the table, no soap in hand and room to carry some, the chain falls through
// to FetchSoap; with hands full of something else it stops at the bin.
void LevelTutorialBehaviour::GuideThroughCure() {
  const bool isFirst = Stage() == TutorialStage::PickFirstAnimal;
  DispenserBuilding& dispenser = isFirst ? *_soapDispenser : *_injectionDispenser;
  Transform& patient = _spawnedAnimal->GetTransform();
  if (Player().IsAnimalCarrying()) {
    Guide(TutorialHint::CarryToTable, *_animalTableTransform);
  } else if (!_spawnedAnimal->AwaitsTreatment()) {
    Guide(isFirst ? TutorialHint::PickDog : TutorialHint::PickCat, patient);
  } else if (Player().HasItem(dispenser.Type())) {
    // The arrow to the table comes first; the pointer shows the patient once the player is there.
    if (!IsLeadingTo(*_animalTableTransform)) Guide(TutorialHint::Treat, patient);
  } else if (!Player().HasFreeSpace()) {
    Guide(TutorialHint::EmptyHands, *_binTransform);
  } else {
    Guide(isFirst ? TutorialHint::FetchSoap : TutorialHint::FetchInjection,
          dispenser.GetTransform());
  }
}

int LevelTutorialBehaviour::MissingMoney() const {
  // Widening the price to 64 bits first keeps the subtractions from overflowing before Saturate
  // brings the result back to an int. Money on the stack counts as the player's, so a table at 100
  // with 40 in hand and 60 on the stack lacks nothing.
  return Saturate(int64_t{_secondTableBehaviour->PriceAmount()} -
                  CurrenciesController::Get(CurrencyType::Money) -
                  _moneyStackBehaviour->CollectedMoney());
}

void LevelTutorialBehaviour::Guide(TutorialHint hint, Transform& goal) {
  TutorialHints::Show(hint);
  PointAt(goal);
}

void LevelTutorialBehaviour::PointAt(Transform& goal) {
  // Guide comes here on update after update, so an unchanged goal that still has its pointer must
  // cost nothing. After GuideTo alone the pointer is missing, and the call goes on to create it.
  if (_goal == &goal && _tutorialArrowBehaviour) return;
  GuideTo(goal);
  _tutorialArrowBehaviour =
      &TutorialController::CreateTutorialArrow(goal.Position() + kPointerOffset);
}

void LevelTutorialBehaviour::GuideTo(Transform& goal) {
  if (_tutorialArrowBehaviour) std::exchange(_tutorialArrowBehaviour, nullptr)->Disable();
  _goal = &goal;
  // An arrow already on its way there is kept. After OnAnimalPicked has registered the one to the
  // table, the next update merely moves _goal to it, and the earlier arrow is left to run out.
  if (IsLeadingTo(goal)) return;
  // The arrow being replaced goes out at once, unlike in OnAnimalPicked, which calls RegisterArrow
  // directly.
  if (_navigationArrow) _navigationArrow->DisableArrow();
  RegisterArrow(goal);
}

bool LevelTutorialBehaviour::IsLeadingTo(const Transform& goal) const {
  return _navigationArrow && _navigationGoal == &goal && !_navigationArrow->IsTargetReached();
}

void LevelTutorialBehaviour::RegisterArrow(Transform& goal) {
  PlayerBehavior* player = PlayerBehavior::GetBehavior();
  // With no player there is nothing to start from. _navigationArrow may stay empty, and
  // KeepArrowsOnGoal tries again later.
  if (player == nullptr) return;
  std::erase_if(_earlierArrows, [](const auto& arrow) { return arrow->IsTargetReached(); });
  // An arrow not yet reached is moved to the earlier ones instead of being overwritten, so that
  // ClearArrows can still turn it off.
  if (_navigationArrow && !_navigationArrow->IsTargetReached()) {
    _earlierArrows.push_back(std::move(_navigationArrow));
  }
  _navigationArrow = NavigationController::RegisterArrow(player->GetTransform(), goal, _arrowColor,
                                                         kArrowDisableDistance, true);
  _navigationGoal = &goal;
}

void LevelTutorialBehaviour::KeepArrowsOnGoal() {
  if (_tutorialArrowBehaviour) {
    // The goal may be a patient on the move, so the pointer is set above it anew on each update.
    _tutorialArrowBehaviour->GetTransform().SetPosition(_goal->Position() + kPointerOffset);
  }
  const bool hasStrayed =
      _navigationArrow && _navigationArrow->IsTargetReached() &&
      glm::distance(Player().Position(), _goal->Position()) > kArrowReturnDistance;
  // Goes on in two cases: there is no arrow yet, or the last one was reached and the player has
  // since gone more than 10 away.
  if (_navigationArrow && !hasStrayed) return;
  RegisterArrow(*_goal);
}

void LevelTutorialBehaviour::ClearArrows() {
  _goal = nullptr;
  _navigationGoal = nullptr;
  // The members are emptied before the arrows are turned off, so nothing here keeps hold of a
  // spent one.
  if (_tutorialArrowBehaviour) std::exchange(_tutorialArrowBehaviour, nullptr)->Disable();
  if (_navigationArrow) std::exchange(_navigationArrow, nullptr)->DisableArrow();
  for (const auto& arrow : std::exchange(_earlierArrows, {})) arrow->DisableArrow();
}

void LevelTutorialBehaviour::ShowWithCamera(Transform& target) {
  VirtualCamera& camera = *CameraController::GetCamera(CameraType::Tutorial).virtualCamera;
  camera.SetFollow(&target);
  camera.SetLookAt(&target);
  CameraController::EnableCamera(CameraType::Tutorial);
  // The joystick is off while the camera looks elsewhere, and the tween below turns it on again
  // together with the main camera.
  UIController::GamePage().GetJoystick().SetEnabled(false);
  // A second showing restarts the full two seconds. If it came 1.5 seconds after the first, the
  // old timer would otherwise cut it off after half a second.
  _cameraReturn.Kill();
  _cameraReturn = Tween::After(this, kCameraSeconds, [] {
    CameraController::EnableCamera(CameraType::Main);
    UIController::GamePage().GetJoystick().SetEnabled(true);
  });
}

}  // namespace paws::clinic
