#pragma once

#include <vector>

#include "clinic/progression/pages/ui_page.h"
#include "clinic/progression/panels/tab_strip.h"
#include "platform/animation/tween.h"
#include "platform/scene/object_pool.h"

namespace paws::clinic {

class DoctorUIPanel;
class UpgradeUIPanel;
class Zone;

/// The sheet on which a room's nurses are hired and the clinic's upgrades bought. Touching the
/// joystick closes it.
class UISecretaryWindow final : public UIPage {
 public:
  static constexpr int kTabHire = 0;
  static constexpr int kTabUpgrades = 1;
  static void Describe(Schema<UISecretaryWindow>& schema);

  void Init() override;
  /// Makes the nurse rows those of `zone`.
  void ApplyNurseSettings(Zone& zone);
  void Show() override;
  void Hide() override;
  void HideImmediately() override;
  /// Closes it through the page registry.
  void CloseButton();

  void ActivateTab(int tabIndex, bool animation);
  void TabHireButton() { ActivateTab(kTabHire, true); }
  void TabUpgradesButton() { ActivateTab(kTabUpgrades, true); }
  void Redraw(bool animation);

  int OpenedNurses() const;
  /// Hires the room's next nurse, if one is left.
  void OnNursePurchased();

  void ShowCloseBtn() { _closeBtn->SetActive(true); }
  void HideCloseBtn() { _closeBtn->SetActive(false); }
  static void ShowHUDCanvas();
  static void HideHUDCanvas();

 private:
  static constexpr int kNoTab = -1;

  Tween Slide(Vec2 to, Easing easing, float backdropAlpha);
  /// Takes the screen from the heads-up display and the joystick, or gives it back.
  void SetInUse(bool inUse);
  void RedrawNurses();
  void OnJoystickTouched() { CloseButton(); }
  void OnUpgraded();
  void OnMoneyChanged();
  void OnTutorialNurseHired();

  Ref<Image> _fadeImage;
  Ref<RectTransform> _panelRectTransform;
  Ref<SceneObject> _closeBtn;
  TabStrip _tabs;
  ObjectPool _doctorUIPool;
  Template _upgradeUITemplate;

  Ref<Zone> _zone;
  std::vector<Ref<DoctorUIPanel>> _doctorUIPanels;
  std::vector<Ref<UpgradeUIPanel>> _upgradeUIPanels;
  int _currentTab = kNoTab;
  bool _isInUse = false;
  Tween _slide;
};

}  // namespace paws::clinic
