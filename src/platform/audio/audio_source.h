#pragma once

#include "platform/audio/audio_clip.h"
#include "platform/scene/component.h"

namespace paws {

/// Plays music or effects at one volume, until it is disabled.
class AudioSource final : public Component {
 public:
  static void Describe(Schema<AudioSource>& schema);

  /// From 0 to 1. It applies to what is already playing, and a silent source plays on.
  float Volume() const { return _volume; }
  void SetVolume(float volume);

  /// Repeats a tune from its beginning, in place of whatever music any source was playing.
  void PlayMusic(const AudioClip& clip);
  /// Plays an effect once, over any others. An empty clip plays nothing.
  void PlayOneShot(const AudioClip& clip);
  /// Ends this source's music and effects.
  void Stop();

  /// Raised for every clip that starts, with the source's volume, whether or not anyone can hear.
  static Event<const AudioClip&, float>& OnPlayed();

 private:
  void OnDisabled() override { Stop(); }

  float _volume = 1;
};

}  // namespace paws
