/*
 * Brings the puzzle up in a known state and then changes or plays its board for a caller. The
 * constructor writes the saved progress, enters the scene and waits. After that, the static
 * methods find the field and services in the container and change the board by messages on the
 * bus, while Tap and Settle work through the driver, which must outlive this object.
 */
#include "drive/board_player.h"

#include "merge/board/effects/effects_manager.h"
#include "merge/board/field/field_cell_component.h"
#include "merge/model/configs/element_config.h"
#include "merge/model/field/game_field_service.h"
#include "merge/model/messages.h"
#include "merge/model/player/user_service_model.h"
#include "platform/navigation/nav_mesh_controller.h"
#include "platform/scene/scenes.h"
#include "shell/puzzle_progress.h"
#include "shell/scenes/scene_state_manager.h"

namespace paws::merge {

BoardPlayer::BoardPlayer(Driver& driver) : _driver(driver) {
  // Written before the puzzle is entered, so that the values are in place when its scene starts.
  Prefs::SetInt("MMTutorial", 1);
  Prefs::SetInt(shell::PuzzleProgress::kTutorialKey, 1);
  Prefs::SetInt(shell::PuzzleProgress::kLevelKey, kLevel);
  if (Scenes::Find("PreSplash") != nullptr || Scenes::Find("MainMenu") != nullptr) {
    const Target inClinic("PuzzleButton");
    // A ready navigation mesh is the sign that the player is in the clinic, where the button has
    // another name.
    driver.TapWhenReady(NavMeshController::IsReady() ? inClinic : "Puzzle");
  } else {
    Scenes::Load(shell::SceneStateManager::kPuzzleScene);
  }
  // The prize card of a level completed before a restart covers the board until it is claimed.
  const Target board("FieldCell [0, 0]");
  const Target prizes("LevelComplete/Claim");
  // The wait ends with whichever of the two is ready first. Only if it gives up is Until called,
  // with the board alone as its target.
  if (!driver.WaitFor([&] { return board.IsReady() || prizes.IsReady(); })) driver.Until(board);
}

const ElementConfig* BoardPlayer::Kind(std::string_view kind) {
  return &Resources::Load<ElementConfig>("Configs/Elements/" + std::string(kind));
}

UserServiceModel& BoardPlayer::User() { return *DiContainer::Get<UserServiceModel>(); }

SceneObject& BoardPlayer::Cell(GridPoint point) {
  return Field().cellComponents.at(point)->Object();
}

IFieldElementPresenter* BoardPlayer::ViewAt(GridPoint point) {
  return Field().cellComponents.at(point)->FieldElementPresenter();
}

const ElementConfig* BoardPlayer::KindAt(GridPoint point) {
  const FieldElementPtr element = Field().ElementAt(point);
  return element ? &element->Config() : nullptr;
}

int BoardPlayer::Count(std::string_view kind) {
  int count = 0;
  for (const auto& [point, element] : Field().fieldElements) {
    // Kinds are compared by address, which works only while Load returns the same object for the
    // same path.
    if (&element->Config() == Kind(kind)) ++count;
  }
  return count;
}

void BoardPlayer::Put(const ElementConfig& kind, GridPoint point, bool locked) {
  const auto* service = DiContainer::Get<IGameFieldService>();
  Bus().Fire(CreateElementMessage{.newElement = service->CreateNewElement(&kind, point, locked),
                                  .fromPosition = std::nullopt,
                                  .toPoint = point});
}

void BoardPlayer::Remove(GridPoint point) {
  Bus().Fire(RemoveElementMessage{.removeAtPoint = point});
}

// Starts again from the first element after each removal, so no iterator is kept while the field
// changes. The loop can end only if each message takes its element out of the field.
void BoardPlayer::Clear() {
  while (!Field().fieldElements.empty()) Remove(Field().fieldElements.begin()->first);
}

// Elements already on the board stay, and a board without a free cell is left as it is.
void BoardPlayer::FillWith(std::string_view kind) {
  while (const auto point = DiContainer::Get<IGameFieldService>()->GetFreeCell()) Put(kind, *point);
}

void BoardPlayer::Tap(GridPoint point, int times) {
  for (int tap = 0; tap < times; ++tap) _driver.Tap(Cell(point));
}

// Waits for the count of effects to reach zero, throws if WaitFor gives up first, and then runs
// one more step.
void BoardPlayer::Settle() {
  const auto* effects = DiContainer::Get<IEffectsManager>();
  if (!_driver.WaitFor([effects] { return effects->EffectCount() == 0; })) {
    throw DriveError("something is still in flight");
  }
  _driver.Step();
}

}  // namespace paws::merge
