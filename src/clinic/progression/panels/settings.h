#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace paws {
class Image;
class Text;
}  // namespace paws

namespace paws::clinic {

/// The switches of the settings panel. Only sound and music are stored.
class SettingPanel final : public Component {
 public:
  static void Describe(Schema<SettingPanel>& schema);

  void Sound();
  void Music();
  void Notification() { _tick->SetActive(!_tick->ActiveSelf()); }
  void GameType(int index);

 private:
  void OnEnabled() override { ShowSwitches(); }
  void ShowSwitches();
  void Apply();

  Ref<SceneObject> _musicOn;
  Ref<SceneObject> _musicOff;
  Ref<SceneObject> _soundOn;
  Ref<SceneObject> _soundOff;
  Ref<SceneObject> _tick;
  std::vector<Ref<Image>> _gametype;
  Color _select;
  Color _unSelect;
};

/// The language label. Nothing is translated.
class Language final : public Component {
 public:
  static void Describe(Schema<Language>& schema);

  void LeftBtn();
  void RightBtn();

 private:
  void OnStarted() override { LeftBtn(); }

  Ref<Text> _languageText;
};

/// Freezes game time from when its object is activated until `Resume`.
class PausePanel final : public Component {
 public:
  /// Scaled time crawls rather than stops.
  static constexpr float kPausedScale = 0.00001F;
  static void Describe(Schema<PausePanel>& schema);

  static void Pause() { ChangeTimeScale(kPausedScale); }
  static void ChangeTimeScale(float scale);
  void Resume();

 private:
  void OnEnabled() override { Pause(); }
};

}  // namespace paws::clinic
