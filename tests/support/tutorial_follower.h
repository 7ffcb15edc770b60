#pragma once

#include <functional>

#include "drive/driver.h"

namespace paws::test {

/// From the menu, or from the loading bar after the puzzle, into a clinic that is running. A new
/// player opens the welcome gift on the way.
void GoToClinic(Driver& player);

/// A stranger to the clinic, who knows nothing but what is on the screen: walks to wherever the
/// pointer hangs, or the arrow at its feet leads, and taps the button that a card names.
class TutorialFollower {
 public:
  /// What to answer when the clinic suggests the puzzle.
  enum class Invitation { Decline, Accept };

  explicit TutorialFollower(Driver& player, Invitation invitation = Invitation::Decline)
      : _player(player), _invitation(invitation) {}

  /// Throws a `DriveError` when the game leaves the player without an arrow or a card for more than
  /// a moment, or when following them gets nowhere.
  void FollowUntil(const std::function<bool()>& isDone);
  void FollowToTheEnd();

 private:
  /// Whether there was a button to tap.
  bool AnswerPrompt();

  Driver& _player;
  Invitation _invitation;
};

}  // namespace paws::test
