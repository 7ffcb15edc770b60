/*
 * Reads clip paths from content and passes a source's calls on to the mixer, telling listeners
 * about played clips through one event that all sources share.
 */
#include "platform/audio/audio_source.h"

#include <algorithm>

#include "platform/audio/mixer.h"
#include "platform/content/schema.h"

namespace paws {

// Null content gives an empty clip, which the play methods skip. A path whose sound file cannot be
// located is refused here, while the content is read.
void Read(const Content& content, AudioClip& clip) {
  clip.path = content.IsNull() ? "" : content.String();
  if (clip && !Resources::Locate(clip.FileName()))
    content.Expected("a sound, such as Sounds/Click");
}

void AudioSource::Describe(Schema<AudioSource>& schema) {
  schema.Field("volume", &AudioSource::_volume).AtLeast(0).AtMost(1);
}

// The clamped volume is also kept for later clips: 1.5 is stored as 1.
void AudioSource::SetVolume(float volume) {
  _volume = std::clamp(volume, 0.0F, 1.0F);
  Mixer::SetVolume(*this, _volume);
}

void AudioSource::PlayMusic(const AudioClip& clip) {
  if (!clip) return;
  Mixer::PlayMusic(*this, clip, _volume);
  OnPlayed().Raise(clip, _volume);
}

void AudioSource::PlayOneShot(const AudioClip& clip) {
  if (!clip) return;
  Mixer::PlayEffect(*this, clip, _volume);
  OnPlayed().Raise(clip, _volume);
}

void AudioSource::Stop() { Mixer::Stop(*this); }

Event<const AudioClip&, float>& AudioSource::OnPlayed() {
  static Event<const AudioClip&, float> played;
  return played;
}

}  // namespace paws
