/*
 * Checks that the stored music and sound switches become the volumes of their sources, and that a
 * button press makes one sound.
 */
#include "shell/audio/audio_manager.h"

#include "platform/content/template.h"
#include "shell/prefs_handler.h"
#include "shell/shell_test.h"

namespace paws::shell {
namespace {

using AudioManagerTest = ShellTest;

TEST_F(AudioManagerTest, TheSwitchesSetEachSourcesVolume) {
  // Stored before the prefab is built, so the first volumes must come from the saved switch. Later
  // changes wait for MusicUpdate, which sets both sources despite its name.
  PrefsHandler::Music(0);
  Template::Load("Prefabs/AudioManager").Instantiate();
  const auto volumes = [] {
    return Vec2(Named("MusicSource").Require<AudioSource>().Volume(),
                Named("SoundSource").Require<AudioSource>().Volume());
  };
  test::RunFrames();
  EXPECT_EQ(volumes(), Vec2(0, 1));
  PrefsHandler::Music(1);
  PrefsHandler::Sound(0);
  AudioManager::Instance().MusicUpdate();
  EXPECT_EQ(volumes(), Vec2(1, 0));
}

TEST_F(AudioManagerTest, AButtonClicksOnce) {
  OpenMenu();
  Tap("ExitButton");
  EXPECT_THAT(played, testing::ElementsAre("Sounds/MenuMusic", "Sounds/Click"));
}

TEST_F(AudioManagerTest, PlayHasASoundOfItsOwnInPlaceOfTheClick) {
  OpenMenu();
  Tap("PlayButton");
  player->Wait(0.1);
  EXPECT_THAT(played, testing::ElementsAre("Sounds/MenuMusic", "Sounds/Play"));
}

}  // namespace
}  // namespace paws::shell
