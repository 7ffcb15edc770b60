#pragma once

#include <optional>

#include "platform/audio/audio_source.h"
#include "platform/content/resources.h"
#include "platform/services/local/local_services.h"
#include "platform/storage/prefs.h"
#include "shell/menu/tutorial_manager.h"
#include "support/installation.h"
#include "support/lookup.h"

namespace paws::shell {

using test::IsShown;
using test::Named;
using test::TextAt;

/// One run of a new installation, with the local services at hand.
class ShellTest : public testing::Test {
 protected:
  ShellTest() {
    AudioSource::OnPlayed().Add(
        this, [this](const AudioClip& clip, float) { played.push_back(clip.path); });
  }
  ~ShellTest() override { AudioSource::OnPlayed().RemoveAll(this); }

  /// Runs the first frame.
  void Launch() { player.emplace(game.options); }
  /// Boots to the menu of a player who has had its lesson, with these remote switches turned on.
  void OpenMenu(std::initializer_list<const char*> switches = {}) {
    for (const char* key : switches) services.remoteConfig.Publish({{key, "true"}});
    Launch();
    Prefs::SetInt(TutorialManager::kDoneKey, 1);
    player->Until("MenuPanel");
    player->Wait(0.5);
  }
  void Tap(const char* target) { player->TapWhenReady(target, 15); }

  test::LogCapture log;
  std::vector<std::string> played;
  LocalServices& services = LocalServices::Get();
  test::Installation game;
  std::optional<Driver> player;
};

}  // namespace paws::shell
