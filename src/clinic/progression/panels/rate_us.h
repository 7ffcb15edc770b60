#pragma once

#include "clinic/progression/pages/ui_page.h"

namespace paws::clinic {

class TableZoneBehaviour;

class RateUsController {
 public:
  static bool IsRated();
  static void Rate();
  static void OpenStore();
};

/// Asks for a rating when a room's second row is bought, until the player has given one.
class UIRateUs final : public UIPage {
 public:
  static void Describe(Schema<UIRateUs>& schema);

  void Init() override;
  void ShowImmediately() override { SetOpen(true); }
  void HideImmediately() override { SetOpen(false); }
  bool CoversHUD() const override { return true; }

  void RateButton();
  void CloseButton();
  /// Closes it without telling the page registry.
  void BigCloseButton() { Hide(); }

 private:
  void SetOpen(bool open);
  void OnTableZoneUnlocked(TableZoneBehaviour& row);

  Ref<SceneObject> _panel;
};

}  // namespace paws::clinic
