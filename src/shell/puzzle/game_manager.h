#pragma once

#include <vector>

#include "platform/animation/tween.h"
#include "platform/audio/audio_clip.h"
#include "platform/render/sprite.h"
#include "platform/scene/component.h"

namespace paws {
class Image;
}

namespace paws::merge {
struct UserServiceModel;
}

namespace paws::shell {

struct TutorialEverything;

/// What a customer says on being served.
struct Comment {
  static void Describe(Schema<Comment>& schema);

  Sprite commentSprite;
  AudioClip commentAudio;
};

/// The puzzle scene's controller: takes over the pending balance, completes levels, shows the
/// scene's prompts and leads back to the clinic.
class GameManager final : public Component {
 public:
  static void Describe(Schema<GameManager>& schema);
  /// Null while the puzzle is not loaded.
  static GameManager* Instance() { return _instance; }

  void SaveGame();
  /// Pays for the level, moves on to the next, writes both at once and starts the celebration.
  void LevelUpgraded();
  void DisplayComment();

  // Prompts.
  void FieldFullCall();
  void TutorialWAtchAd();
  void CloseAdTutorial();
  void TutorialElementInfoClose();
  void ShowRestoreEnergyPanel() { _restoreEnergyPanel->SetActive(true); }
  void ShowLowCash() { _lowCash->SetActive(true); }
  void ShowMergeTutorial() { _mergeTutorial->SetActive(true); }
  void HideTutorialPanel() { _tutorialPenel->SetActive(false); }
  /// Hides what `FieldFullCall` showed.
  void Off();

  // Buttons.
  void Home();
  void Next();
  void DoubleReward();
  void RestoreEnergy();
  void SFX_Play(const AudioClip& clip);

 private:
  void OnCreated() override;
  void OnEnabled() override;
  void OnStarted() override;

  void OnGameLoaded();
  void CheckUpdates();
  /// Returns whether there was anything pending.
  bool TakePendingBalance();
  void AddCurrency();
  void WriteNow();
  Routine Celebrate();
  void ShowRewardPanel();
  void Leave();
  void Wait();

  static inline Ref<GameManager> _instance;
  // Each of these prompts shows once in a run.
  static inline bool _wasInventoryTutorialShown = false;
  static inline bool _wasAdTutorialShown = false;

  Ref<SceneObject> _restoreEnergyPanel;
  Ref<SceneObject> _tutorialPenel;
  Ref<SceneObject> _canvasOff;
  Ref<SceneObject> _confetti;
  Ref<SceneObject> _rewardPanel;
  Ref<SceneObject> _loadingPanel;
  Ref<SceneObject> _mergeTutorial;
  Ref<SceneObject> _noSpace;
  Ref<SceneObject> _lowCash;
  Ref<Image> _commentsImage;
  std::vector<Comment> _comments;
  Ref<TutorialEverything> _tutorial;

  size_t _commentIndex = 0;
  Tween _noSpaceEnd;
  Tween _leaving;
  /// Null until the saved user is loaded.
  merge::UserServiceModel* _userServiceModel = nullptr;
};

}  // namespace paws::shell
