/*
 * Plays the title scene in three window sizes and checks through a scripted player that its
 * buttons answer, its list moves under a drag, and only a tap makes a sound.
 */
#include "platform/audio/audio_source.h"
#include "support/installation.h"

namespace paws {
namespace {

TEST(TitleScreen, ItsButtonListAndSoundWorkInEveryWindowShape) {
  for (const glm::ivec2 size : {glm::ivec2(540, 960), {432, 1008}, {768, 1024}}) {
    test::Installation game;
    game.options.run.scene = "Title";
    game.options.size = size;
    game.Run([](Driver& player) {
      static std::vector<std::string> sounds;
      AudioSource::OnPlayed().Add(
          [](const AudioClip& clip, float) { sounds.push_back(clip.path); });
      player.Until("Paws & Pairs");
      player.TapWhenReady("Play");
      player.Until("Welcome!", 1);
      EXPECT_THAT(sounds, testing::ElementsAre("Sounds/Click"));

      // Must fail before the drag, or the later tap on Parrot would not show that dragging moved
      // the list.
      EXPECT_THROW(player.Until("Parrot", 0.1), DriveError);
      player.Drag("🐰 Rabbit", "Paws & Pairs");
      player.Wait(1);
      player.TapWhenReady("Parrot", 1);
      player.Until("Pretty Polly!", 1);
      EXPECT_EQ(sounds.size(), 2U) << "the drag clicked nothing";
    });
  }
}

}  // namespace
}  // namespace paws
