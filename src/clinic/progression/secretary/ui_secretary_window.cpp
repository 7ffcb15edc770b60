/*
 * Runs a sheet that slides up over the game, with one tab for hiring nurses and one for buying
 * upgrades. Init builds the upgrade rows once, while ApplyNurseSettings refills the nurse rows
 * from a pool and must run before OpenedNurses is called. Show and Hide share SetInUse, which
 * swaps the HUD and joystick for the sheet and hooks up its listeners, and Slide, which moves the
 * panel.
 */
#include "clinic/progression/secretary/ui_secretary_window.h"

#include "clinic/progression/pages/ui_controller.h"
#include "clinic/progression/pages/ui_game.h"
#include "clinic/progression/secretary/secretary_rows.h"
#include "clinic/progression/tutorial/tutorial_controller.h"
#include "clinic/progression/upgrades/upgrades_controller.h"
#include "clinic/world/money/currencies_controller.h"
#include "clinic/world/zones/zone.h"
#include "platform/content/schema.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/joystick.h"

namespace paws::clinic {
namespace {

constexpr Vec2 kDefaultPosition{0, 0};
constexpr Vec2 kHidePosition{0, -2000};
constexpr float kSlideSeconds = 0.5F;
constexpr float kBackdropAlpha = 0.25F;
/// What the tutorial gives towards the first nurse.
constexpr int kFirstNurseGrant = 50;

bool IsHiringTaught() {
  return TutorialController::CurrentTutorialStage() == TutorialStage::HireNurse;
}

}  // namespace

void UISecretaryWindow::Describe(Schema<UISecretaryWindow>& schema) {
  schema.Field("fadeImage", &UISecretaryWindow::_fadeImage).Required();
  schema.Field("panelRectTransform", &UISecretaryWindow::_panelRectTransform).Required();
  schema.Field("closeBtn", &UISecretaryWindow::_closeBtn).Required();
  schema.Field("tabs", &UISecretaryWindow::_tabs).Required();
  schema.Field("doctorUITemplate", &UISecretaryWindow::_doctorUIPool).Required();
  schema.Field("upgradeUITemplate", &UISecretaryWindow::_upgradeUITemplate).Required();
  // Init indexes this list directly with kTabHire and kTabUpgrades, 0 and 1, so both entries must
  // exist.
  schema.Check([](const UISecretaryWindow& window) { return window._tabs.tabs.size() == 2; },
               "there must be two tabs: hiring, then upgrades");
  schema.Operation("TabHireButton", &UISecretaryWindow::TabHireButton);
  schema.Operation("TabUpgradesButton", &UISecretaryWindow::TabUpgradesButton);
  schema.Operation("CloseButton", &UISecretaryWindow::CloseButton);
}

void UISecretaryWindow::Init() {
  _doctorUIPool.SetHome(*_tabs.tabs[kTabHire].tabContainerObject);
  for (BaseUpgrade* upgrade : UpgradesController::ActiveUpgrades()) {
    auto& row =
        _upgradeUITemplate.Instantiate<UpgradeUIPanel>(_tabs.tabs[kTabUpgrades].tabContainerObject);
    row.Initialise(*upgrade);
    _upgradeUIPanels.emplace_back(&row);
  }
}

void UISecretaryWindow::ApplyNurseSettings(Zone& zone) {
  _zone = &zone;
  // Old rows go back before new ones are drawn, so the same objects can serve again.
  _doctorUIPool.ReturnAll();
  _doctorUIPanels.clear();
  int id = 0;
  for (const NurseSettings& nurse : zone.GetNurseZoneSettings().nurseSettings) {
    auto& row = _doctorUIPool.Get().Require<DoctorUIPanel>();
    // Pins the row to its place in the settings, whatever order the pool hands objects out in. The
    // id is raised in the next line, so the first nurse gets index 0 and id 0.
    row.Object().SetSiblingIndex(id);
    row.Initialise(*this, id++, nurse, OpenedNurses());
    _doctorUIPanels.emplace_back(&row);
  }
  if (IsHiringTaught() && !_doctorUIPanels.empty()) _doctorUIPanels.front()->ShowArrow();
}

void UISecretaryWindow::Show() {
  // The page counts as displayed until the closing slide ends in HideImmediately, so a call during
  // that slide does nothing.
  if (IsPageDisplayed()) return;
  if (IsHiringTaught()) {
    HideCloseBtn();
    // Once in a game, however often the window opens and the game restarts. The clinic's save
    // writes the money and the note that it was given at once, in one file.
    if (TutorialController::TakeNurseGrant()) {
      CurrenciesController::Add(CurrencyType::Money, kFirstNurseGrant);
    }
    TutorialController::OnNurseHiredEvent.Add(this, &UISecretaryWindow::OnTutorialNurseHired);
  }
  SetInUse(true);
  // HideImmediately leaves the panel where it is, so the start is set by hand: it rises from y =
  // -2000 to 0 in half a second.
  _fadeImage->SetAlpha(0);
  _panelRectTransform->SetAnchoredPosition(kHidePosition);
  Slide(kDefaultPosition, Easing::CircOut, kBackdropAlpha);
  ActivateTab(kTabHire, true);
  SetDisplayed(true);
}

// The controls come back at once, but the page stays displayed until the slide is over. The second
// SetInUse(false), in HideImmediately, then changes nothing.
void UISecretaryWindow::Hide() {
  SetInUse(false);
  Slide(kHidePosition, Easing::CircIn, 0).Then(this, &UISecretaryWindow::HideImmediately);
}

void UISecretaryWindow::HideImmediately() {
  SetInUse(false);
  SetDisplayed(false);
  // Forgetting the tab makes the next Show select the hire tab afresh, even if it was the last one
  // open.
  _currentTab = kNoTab;
}

void UISecretaryWindow::CloseButton() { UIController::HidePage<UISecretaryWindow>(); }

void UISecretaryWindow::ActivateTab(int tabIndex, bool animation) {
  // Pressing the current tab's button selects nothing new, but still replays the fade through
  // Redraw.
  if (std::exchange(_currentTab, tabIndex) != tabIndex) _tabs.Select(tabIndex);
  Redraw(animation);
}

void UISecretaryWindow::Redraw(bool animation) {
  const auto reveal = [animation](const auto& rows) {
    int place = 0;
    for (const auto& row : rows) animation ? row->FadeIn(place++) : row->ShowAtOnce();
  };
  if (_currentTab == kTabHire) {
    reveal(_doctorUIPanels);
  } else {
    OnUpgraded();
    reveal(_upgradeUIPanels);
  }
}

int UISecretaryWindow::OpenedNurses() const { return _zone->GetNurseZoneSettings().openedNurses; }

void UISecretaryWindow::OnNursePurchased() {
  if (!_zone || _zone->GetNextNurseSettings() == nullptr) return;
  _zone->UnlockNurse();
  // The redraw is left to a zero-delay tween instead of running inside the purchase, so
  // RedrawNurses tests the zone again.
  Tween::After(this, 0, &UISecretaryWindow::RedrawNurses);
}

void UISecretaryWindow::ShowHUDCanvas() {
  if (Canvas* hud = UIController::HUDCanvas()) hud->Object().SetActive(true);
}

void UISecretaryWindow::HideHUDCanvas() {
  if (Canvas* hud = UIController::HUDCanvas()) hud->Object().SetActive(false);
}

Tween UISecretaryWindow::Slide(Vec2 to, Easing easing, float backdropAlpha) {
  _fadeImage->Fade(backdropAlpha, kSlideSeconds);
  // Ends the earlier move first, so that an opening and a closing slide do not pull the panel two
  // ways.
  _slide.Kill();
  return _slide = Tween::MoveAnchored(_panelRectTransform, to, kSlideSeconds).Ease(easing);
}

void UISecretaryWindow::SetInUse(bool inUse) {
  // Acts on a change of state alone, so a repeated call does not subscribe the listeners twice.
  if (std::exchange(_isInUse, inUse) == inUse) return;
  Joystick& joystick = UIController::GamePage().GetJoystick();
  if (inUse) {
    HideHUDCanvas();
    joystick.ResetControl();
    joystick.OnTouched().Add(this, &UISecretaryWindow::OnJoystickTouched);
    UpgradesEventsHandler::OnUpgraded.Add(this, &UISecretaryWindow::OnUpgraded);
    CurrenciesController::OnCurrencyAmountChanged.Add(this, &UISecretaryWindow::OnMoneyChanged);
  } else {
    ShowHUDCanvas();
    joystick.OnTouched().RemoveAll(this);
    UpgradesEventsHandler::OnUpgraded.RemoveAll(this);
    CurrenciesController::OnCurrencyAmountChanged.RemoveAll(this);
  }
  joystick.SetVisible(!inUse);
}

void UISecretaryWindow::RedrawNurses() {
  if (!_zone) return;
  for (const auto& row : _doctorUIPanels) row->Redraw(OpenedNurses());
}

void UISecretaryWindow::OnUpgraded() {
  for (const auto& row : _upgradeUIPanels) row->Redraw();
}

void UISecretaryWindow::OnMoneyChanged() {
  // Refreshes the hidden tab too, because switching to the hire tab reveals its rows without
  // redrawing them.
  for (const auto& row : _doctorUIPanels) row->RedrawPrice();
  for (const auto& row : _upgradeUIPanels) row->RedrawPrice();
}

void UISecretaryWindow::OnTutorialNurseHired() {
  // Works once, then gives back the close button that Show hid. RemoveAll also drops doubles if
  // Show subscribed more than once before the hire.
  TutorialController::OnNurseHiredEvent.RemoveAll(this);
  ShowCloseBtn();
}

}  // namespace paws::clinic
