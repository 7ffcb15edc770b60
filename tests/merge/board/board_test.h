#pragma once

#include <gmock/gmock.h>

#include "drive/board_player.h"
#include "merge/model/player/user_service_model.h"
#include "platform/ui/inspection.h"
#include "support/installation.h"

namespace paws::merge {

/// The real puzzle scene with an empty board, played through the pointer.
class BoardTest : public testing::Test {
 protected:
  BoardTest() {
    BoardPlayer::Clear();
    player.Step();
  }

  static DriverOptions WithoutScene(DriverOptions options) {
    options.run.scene.clear();
    return options;
  }
  static bool Shows(const Target& target) { return target.Find() != nullptr; }
  static std::string TextOf(const Target& target) {
    const SceneObject* object = target.Find();
    return object != nullptr ? Inspection::TextOf(*object).value_or("") : "(hidden)";
  }

  /// Taps one of a window's buttons, once the window has stopped moving.
  void TapInWindow(const Target& target) {
    player.Wait(0.5);
    player.TapWhenReady(target);
  }
  void CloseWindow() {
    TapInWindow("Windows/Close");
    player.Wait(0.5);
  }

  test::Installation game;
  Driver player{WithoutScene(game.options)};
  BoardPlayer board{player};
  UserServiceModel& user = BoardPlayer::User();
};

}  // namespace paws::merge
