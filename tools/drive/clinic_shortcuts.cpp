/*
 * Moves a driven game on to a later state, either by writing preferences before the menu loads or
 * by calling the clinic's own objects directly. EnterClinic goes first: it sets the preferences,
 * taps through the menu and waits for the navigation mesh. OpenWholeClinic then works on the
 * current level.
 */
#include "drive/clinic_shortcuts.h"

#include "clinic/progression/panels/rate_us.h"
#include "clinic/progression/tutorial/tutorial_controller.h"
#include "clinic/world/items/item.h"
#include "clinic/world/items/item_controller.h"
#include "clinic/world/level/level.h"
#include "clinic/world/level/level_controller.h"
#include "clinic/world/tables/table_behaviour.h"
#include "clinic/world/tables/table_zone_behaviour.h"
#include "clinic/world/zones/zone.h"
#include "drive/driver.h"
#include "platform/navigation/nav_mesh_controller.h"
#include "platform/storage/prefs.h"
#include "shell/puzzle_progress.h"

namespace paws {
namespace {

constexpr int kPuzzleLevel = 2;
constexpr int kPlenty = 100'000;
constexpr double kRevealSeconds = 1.5;

// Completes the purchase with no price paid here. One that is already available is left alone, so
// a second pass over the clinic completes nothing twice.
void Open(clinic::Purchasable& purchase) {
  if (!purchase.IsAvailable()) purchase.OnPurchaseCompleted();
}

}  // namespace

void SkipTutorials() {
  Prefs::SetInt("MMTutorial", 1);
  Prefs::SetInt(shell::PuzzleProgress::kTutorialKey, 1);
  Prefs::SetInt(shell::PuzzleProgress::kLevelKey, kPuzzleLevel);
  Prefs::SetInt(clinic::TutorialController::kClearedKey, 1);
}

void EnterClinic(Driver& driver) {
  SkipTutorials();
  driver.TapWhenReady("Play");
  driver.TapWhenReady("TapToPlay");
  if (!driver.WaitFor(NavMeshController::IsReady)) throw DriveError("the clinic did not start");
}

void OpenWholeClinic(Driver& driver) {
  clinic::RateUsController::Rate();  // or its panel would cover the clinic
  RestockMedicine();
  for (clinic::Zone* zone : clinic::LevelController::CurrentLevel()->Zones()) {
    Open(*zone);
    for (clinic::TableZoneBehaviour* row : zone->TableZones()) {
      Open(*row);
      // At 60 frames a second, 1.5 s makes 90 frames that run between opening a row and opening
      // its tables.
      driver.Wait(kRevealSeconds);
      for (clinic::TableBehaviour* table : row->TableBehaviours()) Open(*table);
    }
    while (zone->GetNextNurseSettings() != nullptr) zone->UnlockNurse();
  }
  driver.Wait(kRevealSeconds);
}

void RestockMedicine() {
  for (clinic::Item* item : clinic::ItemController::GetItems()) item->SetNoOfItems(kPlenty);
}

}  // namespace paws
