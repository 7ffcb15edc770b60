/*
 * Brings the clinic's controllers up, reveals the scene, saves at quit and takes the world down
 * again. The save is made ready in OnCreated, since controllers can ask for their records as soon
 * as they initialise. OnStarted then runs the fixed start-up and the reveal. A flag that is set at
 * the end of start-up decides whether quitting may write the file.
 */
#include "clinic/world/game/game_controller.h"

#include <filesystem>

#include "clinic/progression/pages/ui_controller.h"
#include "clinic/progression/pages/ui_game.h"
#include "clinic/progression/tutorial/tutorial_controller.h"
#include "clinic/progression/upgrades/upgrades_controller.h"
#include "clinic/world/camera/camera_controller.h"
#include "clinic/world/effects/floating_text_controller.h"
#include "clinic/world/effects/navigation_controller.h"
#include "clinic/world/effects/particles_controller.h"
#include "clinic/world/game/save_controller.h"
#include "clinic/world/items/item_controller.h"
#include "clinic/world/level/level.h"
#include "clinic/world/level/level_controller.h"
#include "clinic/world/money/currencies_controller.h"
#include "platform/content/schema.h"
#include "platform/storage/data_directory.h"
#include "platform/storage/prefs.h"

namespace paws::clinic {
namespace {

constexpr float kRevealSeconds = 1.5F;

Ref<GameController> instance;

}  // namespace

void GameController::Describe(Schema<GameController>& schema) {
  schema.Field("levelController", &GameController::_levelController).Required();
  schema.Field("currenciesController", &GameController::_currenciesController).Required();
  schema.Field("itemController", &GameController::_itemController).Required();
  schema.Field("upgradesController", &GameController::_upgradesController).Required();
  schema.Field("particlesController", &GameController::_particlesController).Required();
  schema.Field("floatingTextController", &GameController::_floatingTextController).Required();
  schema.Field("uiController", &GameController::_uiController).Required();
  schema.Field("navigationController", &GameController::_navigationController).Required();
  schema.Field("tutorialController", &GameController::_tutorialController).Required();
  // The two events may be absent from the content, unlike the controllers above, which start-up
  // uses without a null check.
  schema.Field("tutorialOnce", &GameController::tutorialOnce);
  schema.Field("playBtnInvoke", &GameController::playBtnInvoke);
  schema.Operation("OnGameLoaded", &GameController::OnGameLoaded);
}

GameController* GameController::Instance() { return instance; }

void GameController::RemoveSave() {
  if (instance) return;
  // A file that does not exist is no error here. Any other failure throws, and the stored keys are
  // then left as they were.
  std::filesystem::remove(DataDirectory::Path() / SaveController::kSaveFileName);
  Prefs::DeleteAll();
}

void GameController::OnCreated() {
  instance = this;
  // Has to precede every registration: it empties the list of participants, so one that had
  // registered earlier would be missing from the next write.
  SaveController::Initialise(*this);
}

void GameController::OnStarted() {
  InitialiseGame();
  // The reveal comes second, so the iris opens on controllers that are already set up.
  OnGameLoaded();
}

// The order carries dependencies. RegisterArrow, for one, works only after
// NavigationController::Initialise has set its instance, so a controller that asks for arrows
// while it initialises must stand below that call. Check what a controller uses before moving its
// line.
void GameController::InitialiseGame() {
  _itemController->Initialise();
  _currenciesController->Initialise();
  _upgradesController->Initialise();
  _navigationController->Initialise();
  _levelController->Initialise();
  _particlesController->Initialise();
  _floatingTextController->Inititalise();
  _tutorialController->Initialise();
  // A record beside the others, so that saves without it load as before.
  SaveController::RegisterSaveObject(&_moneyStacks);
  // The money stacks already have their record here, because registering loads it before it
  // returns.
  _uiController->Initialise();
  // Comes last, so an exception on the way up leaves it false.
  _isInitialised = true;
}

void GameController::OnGameLoaded() {
  UIController::GamePage().DisableFadeImage(kRevealSeconds, Easing::CubicIn);
  CameraController::EnableCamera(CameraType::Main);
}

// Forces the write, so progress that nobody marked as changed is stored too.
void GameController::OnApplicationQuit() {
  // Before every participant has registered, a write would drop the records of the others.
  if (_isInitialised) SaveController::ForceSave();
}

void GameController::Unload(const Delegate<>& onSceneUnloaded) {
  // Tweens go first, while the objects they move still exist.
  Tween::KillAllWithin(LevelController::PoolHome());
  if (const Level* level = LevelController::CurrentLevel()) Tween::KillAllWithin(level->Object());
  // Effects can hang on objects of the level through SetTarget. This takes them back under their
  // controller before the level is unloaded.
  ParticlesController::ClearParticles();
  FloatingTextController::Unload();
  NavigationController::Unload();
  TutorialController::Unload();
  // Stays at the end, since the steps above still work on the level and on what stands in it. The
  // caller's delegate is passed on from here.
  _levelController->UnloadLevel(onSceneUnloaded);
}

}  // namespace paws::clinic
