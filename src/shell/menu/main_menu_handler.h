#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace paws {
class CanvasGroup;
class Text;
}  // namespace paws

namespace paws::merge {
class ElementConfig;
}

namespace paws::shell {

class LoadingScreen;
class RewardList;

/// The menu that lies over the clinic: its panels, the pending balance, and the way from it to the
/// clinic, to the puzzle and back.
class MainMenuHandler final : public Component {
 public:
  static void Describe(Schema<MainMenuHandler>& schema);
  /// The first one that started, or null.
  static MainMenuHandler* Instance();

  /// Goes to the clinic, by way of an advertisement if one is switched on, and the loading bar.
  void Play();
  /// Comes back from the clinic.
  void MainMenu();
  void LoadPuzzleScene();

  void DailyReward() { Switch(_dailyRewardPanel, true); }
  void Store() { OpenStore(false); }
  void StoreCoins() { OpenStore(true); }
  void StoreFalse() { Switch(_storePanel, false); }
  void Spin() { Switch(_spinPanel, true); }
  void SpinCross() { Switch(_spinPanel, false); }
  void Setting() { Switch(_settingPanel, true); }
  void Save() { Switch(_settingPanel, false); }
  void Achievement() { Switch(_achievementPanel, true); }
  void ShelfOff() { Switch(_achievementPanel, false); }
  /// Asks whether to quit, and says that the progress is saved only once it is.
  void Exit();
  void ExitNo() { Switch(_exitPanel, false); }
  void ExitYes();
  void SourceStation() { ShowRewardTab(true); }
  void Items() { ShowRewardTab(false); }
  void Links(const std::string& url);
  /// These two stay silent: a button bound to one of them must not click either.
  void Task() {}
  void Home() {}

  void AddCoin(int amount);
  void AddGem(int amount);
  void AddEnergy(int amount);
  /// Shows the pending balance.
  void UpdateCash();
  /// Wins one of the menu's reward elements.
  void AddReward(int index);

  // The prompts of the clinic's tutorial.
  void ActivateFirstOrderPanel() { _firstOrderPanel->SetActive(true); }
  void ActivatePlayInsPanel() { _playFirstPanel->SetActive(true); }
  void ActivateCollectMoneyPanel() { _collectMoneyPanel->SetActive(true); }
  void ActivateUnlockTablePanel() { _unlockTablePanel->SetActive(true); }
  SceneObject& RewardPanel() const { return *_rewardPanel; }
  /// A new table's gift of energy, paid with the table so that both reach the disk in one step;
  /// `RewardPanel` tells of it a moment later.
  void GiveTableGift() { AddEnergy(_tableGift); }
  SceneObject& TutoBG() const { return *_tutoBG; }

  /// Shows a group and lets it take taps, or the reverse.
  static void CanvasStatus(CanvasGroup& group, bool on);

 private:
  void OnStarted() override;

  static void Switch(Ref<SceneObject> panel, bool shown);
  void OpenStore(bool coins);
  void ShowRewardTab(bool generators);

  void ShowMenu();
  Routine PlayRoutine();
  Routine PuzzleRoutine();
  void ShowLoadingBar();
  void SetAfterLoading(Action action);
  void OnLoadingComplete(float alphaOfGameCanvas);
  void OnPuzzleSceneLoad();
  void OnGameSceneLoad();
  void SetCanvasesActive(bool active);
  /// The game canvas takes taps even while it cannot be seen.
  void OpenGameCanvas(float alpha);

  Ref<SceneObject> _mainMenuPanel;
  Ref<SceneObject> _dailyRewardPanel;
  Ref<SceneObject> _achievementPanel;
  Ref<SceneObject> _storePanel;
  Ref<SceneObject> _storeCoins;
  Ref<SceneObject> _storeGems;
  Ref<SceneObject> _spinPanel;
  Ref<SceneObject> _settingPanel;
  Ref<SceneObject> _exitPanel;
  /// The exit panel's words for a game that is saved.
  std::string _savedText;
  Ref<SceneObject> _items;
  Ref<SceneObject> _generators;
  Ref<SceneObject> _rewardPanel;
  int _tableGift = 0;  ///< energy
  Ref<SceneObject> _tutoBG;
  Ref<SceneObject> _firstOrderPanel;
  Ref<SceneObject> _playFirstPanel;
  Ref<SceneObject> _collectMoneyPanel;
  Ref<SceneObject> _unlockTablePanel;
  Ref<LoadingScreen> _loadingScreen;

  std::vector<Ref<Text>> _coinText;
  std::vector<Ref<Text>> _gemText;
  Ref<Text> _energyText;
  RewardList* _rewardList = nullptr;
  std::vector<const merge::ElementConfig*> _elementsGenerator;

  Ref<CanvasGroup> _hudCanvas;
  Ref<CanvasGroup> _gameCanvas;
  Ref<CanvasGroup> _floatingJoystick;
  Ref<SceneObject> _mainMenuCanvas;
  Ref<SceneObject> _uiCamera;
  Ref<SceneObject> _main3DCamera;
};

}  // namespace paws::shell
