/*
 * Plays music and effects through SDL_mixer on behalf of audio sources. All state sits in one
 * optional that is filled only when the sound device opens, and while it is empty the static calls
 * return at once. Sources are remembered by address, one for the music and one for each effect
 * channel, so a later volume change or stop reaches just the sounds of that source. Effects stay
 * loaded until the mixer goes, while music is loaded anew for each play.
 */
#include "platform/audio/mixer.h"

#include <array>
#include <map>
#include <memory>
#include <optional>

#include <SDL.h>
#include <SDL_mixer.h>

#include "platform/audio/audio_clip.h"
#include "platform/content/resources.h"
#include "platform/core/log.h"
#include "platform/core/time.h"

namespace paws {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;
constexpr int kEffectChannels = 12;
constexpr int kAny = -1;
constexpr int kForever = -1;
/// Real seconds. Copies of one effect that start closer than this would only add up and clip.
constexpr double kShortestRepeat = 0.04;

struct Effect {
  std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> samples{nullptr, &Mix_FreeChunk};
  double nextStart = 0;
};

struct Output {
  std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> music{nullptr, &Mix_FreeMusic};
  const AudioSource* musicSource = nullptr;
  std::map<std::string, Effect> effects;
  // Addresses here are only compared, never followed. An entry stays after its sound has ended,
  // until another effect takes the channel.
  std::array<const AudioSource*, kEffectChannels> channelSources{};
};
std::optional<Output> output;

// MIX_MAX_VOLUME is 128, so 0.5 gives 64; fractions are cut off.
int Level(float volume) { return static_cast<int>(volume * MIX_MAX_VOLUME); }

template <class Sound>
Sound* Load(const AudioClip& clip, Sound* (*load)(const char*)) {
  Sound* sound = load(Resources::Locate(clip.FileName()).value_or(clip.FileName()).c_str());
  if (sound == nullptr) Log::Warning("Cannot play {}: {}", clip.FileName(), SDL_GetError());
  return sound;
}

/// A silent channel, or else the one that has been playing longest.
int ChannelToUse() {
  const int silent = Mix_GroupAvailable(kAny);
  // Both SDL calls give -1 when they find no channel, so the result is held at 0 or above to stay
  // a valid index.
  return silent >= 0 ? silent : std::max(Mix_GroupOldest(kAny), 0);
}

}  // namespace

Mixer::Mixer() {
  if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, MIX_DEFAULT_CHANNELS, kBufferSamples) != 0) {
    Log::Warning("There is no sound device, so the game plays in silence ({}).", SDL_GetError());
    return;
  }
  Mix_AllocateChannels(kEffectChannels);
  output.emplace();
}

Mixer::~Mixer() {
  if (!output) return;
  // Samples and music are freed while the device is still open, as they belong to SDL_mixer.
  output.reset();
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int Mixer::VoicesPlaying() { return output ? Mix_PlayingMusic() + Mix_Playing(kAny) : 0; }

void Mixer::PlayMusic(const AudioSource& source, const AudioClip& clip, float volume) {
  if (!output) return;
  // The new tune is loaded before the old one is freed, and freeing a playing tune ends it. If
  // loading fails, the music falls silent.
  output->music.reset(Load(clip, &Mix_LoadMUS));
  output->musicSource = &source;
  Mix_VolumeMusic(Level(volume));
  if (output->music) Mix_PlayMusic(output->music.get(), kForever);
}

void Mixer::PlayEffect(const AudioSource& source, const AudioClip& clip, float volume) {
  if (!output) return;
  const auto [entry, isNew] = output->effects.try_emplace(clip.path);
  Effect& effect = entry->second;
  // A failed load stays in the map as an empty entry, so the file is not tried again and its
  // warning comes once.
  if (isNew) effect.samples.reset(Load(clip, &Mix_LoadWAV));
  if (!effect.samples || Time::RealNow() < effect.nextStart) return;
  // After a start at 2.00 seconds, the same effect is dropped until 2.04, whichever source asks.
  effect.nextStart = Time::RealNow() + kShortestRepeat;

  const int channel = ChannelToUse();
  output->channelSources.at(channel) = &source;
  // A channel keeps the volume of its last effect, so it is set anew before each play.
  Mix_Volume(channel, Level(volume));
  Mix_PlayChannel(channel, effect.samples.get(), 0);
}

void Mixer::SetVolume(const AudioSource& source, float volume) {
  if (!output) return;
  if (output->musicSource == &source) Mix_VolumeMusic(Level(volume));
  for (int channel = 0; channel < kEffectChannels; ++channel) {
    if (output->channelSources.at(channel) == &source) Mix_Volume(channel, Level(volume));
  }
}

void Mixer::Stop(const AudioSource& source) {
  if (!output) return;
  if (output->musicSource == &source) output->music.reset();
  for (int channel = 0; channel < kEffectChannels; ++channel) {
    if (output->channelSources.at(channel) == &source) Mix_HaltChannel(channel);
  }
}

}  // namespace paws
