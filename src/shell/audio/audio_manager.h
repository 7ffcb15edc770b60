#pragma once

#include <vector>

#include "platform/audio/audio_clip.h"
#include "shell/scenes/scene_object_singleton.h"

namespace paws {
class AudioSource;
}

namespace paws::shell {

/// The music and sound effects of both games. One that no scene has set up is silent.
class AudioManager final : public SceneObjectSingleton<AudioManager> {
 public:
  /// The places in the main music list.
  enum Music { kMenuMusic, kClinicMusic, kPuzzleMusic, kMusicCount };

  static void Describe(Schema<AudioManager>& schema);

  /// Applies the stored music and sound switches.
  void MusicUpdate();
  void Play_MM_Music(int index) { PlayMusic(_mm, index); }
  void Play_GP_Music(int index) { PlayMusic(_gp, index); }
  void Stop_Music();

  void SFX_Play(const AudioClip& clip);
  void InstructionAudio(const AudioClip& clip) { SFX_Play(clip); }
  /// Ends every effect, and sets their volume to full whatever the switch says.
  void StopSound();

  void Click() { SFX_Play(_click); }
  void GeneratorClick() { SFX_Play(_generatorClick); }
  void Confetti() { SFX_Play(_levelUp); }
  void MeregItems() { SFX_Play(_merge); }
  void Reward() { SFX_Play(_reward); }
  void PerOrderComplete() { SFX_Play(_perOrderComplete); }
  void Play() { SFX_Play(_playS); }
  void SkipCharging() { SFX_Play(_skipCharging); }
  void TableUnlock() { SFX_Play(_tableUnlock); }
  void CollectMoney() { SFX_Play(_collectMoney); }
  void PickCash() { SFX_Play(_pickCash); }

 private:
  void OnCreated() override;
  void OnStarted() override { MusicUpdate(); }
  void PlayMusic(const std::vector<AudioClip>& list, int index);

  Ref<AudioSource> _musicSource;
  Ref<AudioSource> _soundSource;
  std::vector<AudioClip> _mm;
  std::vector<AudioClip> _gp;
  AudioClip _click;
  AudioClip _generatorClick;
  AudioClip _reward;
  AudioClip _merge;
  AudioClip _perOrderComplete;
  AudioClip _playS;
  AudioClip _levelUp;
  AudioClip _tableUnlock;
  AudioClip _collectMoney;
  AudioClip _pickCash;
  AudioClip _skipCharging;
};

}  // namespace paws::shell
