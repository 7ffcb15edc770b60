#pragma once

#include <functional>
#include <string>

#include "drive/driver.h"
#include "drive/scratch_folder.h"
#include "support/testing.h"

namespace paws::test {

/// A new installation of the game, to be played in one run or several.
///
///     Installation game;
///     game.Run([](Driver& player) { player.TapWhenReady("Play"); });
///     game.Run([](Driver& player) { EXPECT_EQ(Prefs::GetInt("Coins"), 10); });  // after a restart
///
/// A test of one run may also stay in its own process: `Driver player(game.options);`.
class Installation {
 public:
  /// Without the splash's waits, and with the clock at a fixed date.
  Installation();

  /// Plays one run in a forked process, since much of the game's state is static, and quits in
  /// order. Its failures fail the test. `options.now` moves on to when it ended.
  void Run(const std::function<void(Driver&)>& play);
  /// The same, and hands back a text from the run, whose variables are its own.
  std::string RunFor(const std::function<std::string(Driver&)>& play);
  /// The same as `Run`, but the process dies as if killed: nothing more is saved.
  void RunAndKill(const std::function<void(Driver&)>& play);

  const std::filesystem::path& DataPath() const { return options.run.dataDirectory; }

  /// For the next run.
  DriverOptions options;

 private:
  std::string Fork(const std::function<std::string(Driver&)>& play, bool quits);

  ScratchFolder _folder;
  int _runs = 0;
};

}  // namespace paws::test
