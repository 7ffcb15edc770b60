/*
 * Asks for a rating when a zone's second row is unlocked and none has been recorded. Showing and
 * hiding the page both end in SetOpen, which switches the canvas, the panel and the joystick
 * together.
 */
#include "clinic/progression/panels/rate_us.h"

#include "clinic/progression/pages/ui_controller.h"
#include "clinic/progression/pages/ui_game.h"
#include "clinic/progression/tutorial/tutorial_controller.h"
#include "clinic/world/tables/table_zone_behaviour.h"
#include "clinic/world/zones/zone.h"
#include "platform/content/schema.h"
#include "platform/services/device.h"
#include "platform/storage/prefs.h"
#include "platform/ui/joystick.h"

namespace paws::clinic {
namespace {

constexpr std::string_view kRatedAlreadyId = "rate_us_rated_already";

}  // namespace

bool RateUsController::IsRated() { return Prefs::HasKey(kRatedAlreadyId); }

// Records the press of the button, not a rating confirmed by the store. IsRated tests only that
// the key exists, so the value 1 carries no meaning.
void RateUsController::Rate() { Prefs::SetInt(kRatedAlreadyId, 1); }

void RateUsController::OpenStore() { Device::OpenStorePage(Device::Identifier()); }

void UIRateUs::Describe(Schema<UIRateUs>& schema) {
  schema.Field("panel", &UIRateUs::_panel).Required();
  schema.Operation("RateButton", &UIRateUs::RateButton);
  schema.Operation("CloseButton", &UIRateUs::CloseButton);
  schema.Operation("BigCloseButton", &UIRateUs::BigCloseButton);
}

void UIRateUs::Init() {
  TutorialController::OnTableZoneUnlockedEvent.Add(this, &UIRateUs::OnTableZoneUnlocked);
}

void UIRateUs::RateButton() {
  RateUsController::OpenStore();
  RateUsController::Rate();
  CloseButton();
}

void UIRateUs::CloseButton() { UIController::HidePage<UIRateUs>(); }

void UIRateUs::SetOpen(bool open) {
  // Without this, hiding a prompt that is already closed would reset the joystick in the middle of
  // play.
  if (IsPageDisplayed() == open) return;
  SetDisplayed(open);
  _panel->SetActive(open);
  Joystick& joystick = UIController::GamePage().GetJoystick();
  // Reset on opening as well as on closing, so that no direction held before the change carries
  // over.
  joystick.ResetControl();
  joystick.SetVisible(!open);
}

void UIRateUs::OnTableZoneUnlocked(TableZoneBehaviour& row) {
  const auto& rows = row.GetZone().TableZones();
  // The row is matched by address against index 1. The size is tested first, as a zone with one
  // row has no such element.
  const bool isSecond = rows.size() > 1 && rows[1] == &row;
  if (isSecond && !RateUsController::IsRated()) UIController::ShowPage<UIRateUs>();
}

}  // namespace paws::clinic
