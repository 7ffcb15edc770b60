#pragma once

namespace paws {

class AudioSource;
struct AudioClip;

/// The sound card. The game is heard while a mixer lives, and plays in silence without one.
class Mixer {
 public:
  /// With no sound device it logs one warning and stays silent.
  Mixer();
  Mixer(const Mixer&) = delete;
  Mixer& operator=(const Mixer&) = delete;
  ~Mixer();

  /// How many tunes and effects are sounding now.
  static int VoicesPlaying();

 private:
  friend class AudioSource;
  static void PlayMusic(const AudioSource& source, const AudioClip& clip, float volume);
  static void PlayEffect(const AudioSource& source, const AudioClip& clip, float volume);
  static void SetVolume(const AudioSource& source, float volume);
  static void Stop(const AudioSource& source);
};

}  // namespace paws
