/*
 * Plays sounds through AudioSource components while a Mixer lives in the test, and judges the
 * result by captured warnings or by the number of voices playing. The driver name goes into the
 * environment before the Mixer is built, because SDL reads it when audio starts and a value set by
 * one test would otherwise last into the next.
 */
#include "platform/audio/mixer.h"

#include <cstdlib>

#include "platform/audio/audio_source.h"
#include "platform/content/resources.h"
#include "support/testing.h"

namespace paws {
namespace {

AudioSource& NewSource() { return SceneObject::Create("Source").Add<AudioSource>(); }

TEST(MixerTest, EveryTuneOfTheGameCanBePlayed) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  const test::LogCapture log;
  const Mixer mixer;
  AudioSource& source = NewSource();
  const std::vector<std::string> paths = Resources::List("Sounds", ".ogg");
  ASSERT_FALSE(paths.empty());
  for (const std::string& path : paths) {
    path.ends_with("Music") ? source.PlayMusic({path}) : source.PlayOneShot({path});
  }
  EXPECT_EQ(log.Count(LogLevel::Warning), 0);
}

TEST(MixerTest, EffectsOverlapAndEachSourceStopsItsOwn) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  const Mixer mixer;
  AudioSource& music = NewSource();
  AudioSource& effects = NewSource();
  music.SetVolume(0);
  music.PlayMusic({"Sounds/MenuMusic"});
  // Long clips, so that none ends while the test runs. The repeat in one frame is dropped.
  for (const char* path : {"Sounds/PuzzleMusic", "Sounds/MenuMusic", "Sounds/MenuMusic"}) {
    effects.PlayOneShot({path});
  }
  // One voice for the music and two for the effects. The music counts although its volume is 0,
  // and MenuMusic on a second source is no repeat of the first.
  EXPECT_EQ(Mixer::VoicesPlaying(), 3);
  effects.Stop();
  EXPECT_EQ(Mixer::VoicesPlaying(), 1);
  music.Object().SetActive(false);
  EXPECT_EQ(Mixer::VoicesPlaying(), 0);
}

TEST(MixerTest, WithoutADeviceItSaysSoOnceAndPlaysOn) {
  setenv("SDL_AUDIODRIVER", "none-such", 1);
  const test::LogCapture log;
  const Mixer mixer;
  AudioSource& source = NewSource();
  source.PlayMusic({"Sounds/MenuMusic"});
  source.PlayOneShot({"Sounds/Click"});
  // Both counts are 1, so the one warning is about the device and neither play call adds another.
  EXPECT_EQ(log.Count(LogLevel::Warning), 1);
  EXPECT_EQ(log.Count(LogLevel::Warning, "no sound device"), 1);
}

}  // namespace
}  // namespace paws
