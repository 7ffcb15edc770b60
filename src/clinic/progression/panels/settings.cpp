/*
 * Backs the settings panel, the language label and the pause panel. A tap on sound or music flips
 * the value held by PrefsHandler, redraws the switches from it and notifies the audio manager. The
 * notification tick and the game type change only what is on screen.
 */
#include "clinic/progression/panels/settings.h"

#include "platform/content/schema.h"
#include "platform/core/time.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "shell/audio/audio_manager.h"
#include "shell/prefs_handler.h"

namespace paws::clinic {

using shell::PrefsHandler;

void SettingPanel::Describe(Schema<SettingPanel>& schema) {
  schema.Field("musicOn", &SettingPanel::_musicOn).Required();
  schema.Field("musicOff", &SettingPanel::_musicOff).Required();
  schema.Field("soundOn", &SettingPanel::_soundOn).Required();
  schema.Field("soundOff", &SettingPanel::_soundOff).Required();
  schema.Field("tick", &SettingPanel::_tick).Required();
  schema.Field("gametype", &SettingPanel::_gametype);
  schema.Field("select", &SettingPanel::_select);
  schema.Field("unSelect", &SettingPanel::_unSelect);
  schema.Operation("Sound", &SettingPanel::Sound);
  schema.Operation("Music", &SettingPanel::Music);
  schema.Operation("Notification", &SettingPanel::Notification);
  schema.Operation("GameType", &SettingPanel::GameType);
}

void SettingPanel::Sound() {
  // A stored 1 becomes 0 and anything else becomes 1, in line with ShowSwitches, which shows a
  // switch as on only for 1.
  PrefsHandler::Sound(PrefsHandler::Sound() == 1 ? 0 : 1);
  Apply();
}

void SettingPanel::Music() {
  PrefsHandler::Music(PrefsHandler::Music() == 1 ? 0 : 1);
  Apply();
}

// Every image is unselected first, so no record of the former choice is needed. The index must lie
// within the list, or at throws.
void SettingPanel::GameType(int index) {
  for (const auto& image : _gametype) image->SetColor(_unSelect);
  _gametype.at(index)->SetColor(_select);
}

void SettingPanel::ShowSwitches() {
  _soundOn->SetActive(PrefsHandler::Sound() == 1);
  // Derived from the icon just set, so exactly one of the pair is active.
  _soundOff->SetActive(!_soundOn->ActiveSelf());
  _musicOn->SetActive(PrefsHandler::Music() == 1);
  _musicOff->SetActive(!_musicOn->ActiveSelf());
}

// Call it after the new value is stored, since ShowSwitches reads it back from PrefsHandler.
void SettingPanel::Apply() {
  ShowSwitches();
  shell::AudioManager::Instance().MusicUpdate();
}

void Language::Describe(Schema<Language>& schema) {
  schema.Field("languageText", &Language::_languageText).Required();
  schema.Operation("LeftBtn", &Language::LeftBtn);
  schema.Operation("RightBtn", &Language::RightBtn);
}

void Language::LeftBtn() { _languageText->SetText("ENGLISH"); }

void Language::RightBtn() { _languageText->SetText("NONE"); }

void PausePanel::Describe(Schema<PausePanel>& schema) {
  schema.Operation("Pause", &PausePanel::Pause);
  schema.Operation("ChangeTimeScale", &PausePanel::ChangeTimeScale);
  schema.Operation("Resume", &PausePanel::Resume);
}

void PausePanel::ChangeTimeScale(float scale) { Time::SetScale(scale); }

// Goes back to a scale of 1, not to whatever applied before the pause. Deactivating the object
// alone would not restore the speed, because OnEnabled pauses and has no counterpart that resumes.
void PausePanel::Resume() {
  ChangeTimeScale(1);
  Object().SetActive(false);
}

}  // namespace paws::clinic
