/*
 * Plays music through one audio source and effects through another, with volumes taken from the
 * stored preferences. The surviving instance changes the music itself when the clinic or puzzle
 * scene is announced; effects are played on request. Each source is checked before use, so an
 * object that was never set up does nothing.
 */
#include "shell/audio/audio_manager.h"

#include "platform/audio/audio_source.h"
#include "platform/content/schema.h"
#include "shell/prefs_handler.h"
#include "shell/scenes/scene_state_manager.h"

namespace paws::shell {

void AudioManager::Describe(Schema<AudioManager>& schema) {
  schema.Field("musicSource", &AudioManager::_musicSource).Required();
  schema.Field("soundSource", &AudioManager::_soundSource).Required();
  // The music constants index this list, so it must hold at least `kMusicCount` entries: 0, 1 and
  // 2 for menu, clinic and puzzle.
  schema.Field("mm", &AudioManager::_mm).Required().AtLeast(kMusicCount);
  schema.Field("gp", &AudioManager::_gp);
  schema.Field("click", &AudioManager::_click);
  schema.Field("generatorClick", &AudioManager::_generatorClick);
  schema.Field("reward", &AudioManager::_reward);
  schema.Field("merge", &AudioManager::_merge);
  schema.Field("perOrderComplete", &AudioManager::_perOrderComplete);
  schema.Field("playS", &AudioManager::_playS);
  schema.Field("levelUp", &AudioManager::_levelUp);
  schema.Field("tableUnlock", &AudioManager::_tableUnlock);
  schema.Field("collectMoney", &AudioManager::_collectMoney);
  schema.Field("pickCash", &AudioManager::_pickCash);
  schema.Field("skipCharging", &AudioManager::_skipCharging);

  schema.Operation("SFX_Play", &AudioManager::SFX_Play);
  schema.Operation("Play_MM_Music", &AudioManager::Play_MM_Music);
  schema.Operation("Click", &AudioManager::Click);
  schema.Operation("Confetti", &AudioManager::Confetti);
  schema.Operation("Reward", &AudioManager::Reward);
  schema.Operation("Play", &AudioManager::Play);
  schema.Operation("TableUnlock", &AudioManager::TableUnlock);
  schema.Operation("SkipCharging", &AudioManager::SkipCharging);
  schema.Operation("CollectMoney", &AudioManager::CollectMoney);
  schema.Operation("PickCash", &AudioManager::PickCash);
}

void AudioManager::OnCreated() {
  // The base has to run first, as it settles which object is the instance. A duplicate leaves
  // before subscribing, or each scene change would start the music twice.
  SceneObjectSingleton::OnCreated();
  if (!IsTheInstance()) return;
  SceneStateManager& scenes = SceneStateManager::Instance();
  scenes.OnGameScene().Add(this, [this] { Play_MM_Music(kClinicMusic); });
  scenes.OnPuzzleSceneLoad().Add(this, [this] { Play_MM_Music(kPuzzleMusic); });
}

// The stored value is used directly as the volume: 0 is silent, 1 is full. A change in the
// preferences is heard only after this has been called.
void AudioManager::MusicUpdate() {
  if (_musicSource) _musicSource->SetVolume(static_cast<float>(PrefsHandler::Music()));
  if (_soundSource) _soundSource->SetVolume(static_cast<float>(PrefsHandler::Sound()));
}

void AudioManager::PlayMusic(const std::vector<AudioClip>& list, int index) {
  // An index outside the list makes `at` throw, including a negative one, which turns into a huge
  // unsigned number. Without a source the index is not looked at.
  if (_musicSource) _musicSource->PlayMusic(list.at(index));
}

void AudioManager::Stop_Music() {
  if (_musicSource) _musicSource->Stop();
}

void AudioManager::SFX_Play(const AudioClip& clip) {
  if (_soundSource) _soundSource->PlayOneShot(clip);
}

void AudioManager::StopSound() {
  if (!_soundSource) return;
  _soundSource->SetVolume(1);
  _soundSource->Stop();
}

}  // namespace paws::shell
