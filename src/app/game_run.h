#pragma once

#include <filesystem>
#include <string>

namespace paws {

struct RunOptions {
  /// Empty for the player's own.
  std::filesystem::path dataDirectory;
  bool skipSplash = false;
  /// Where the game starts; empty for nowhere.
  std::string scene = "PreSplash";
};

/// Makes the game's types known and says where its content is: in `folder`, or if that is empty,
/// with the program. Once a process, before the first run.
void UseAssets(const std::filesystem::path& folder);

/// One run of the game, from its boot to its orderly quit: what the game, the tools and the tests
/// share. Whoever owns it steps the frames. Much state is static, so a process has only one.
class GameRun {
 public:
  /// Takes the data directory and asks for the first scene. Throws, with a message fit to show the
  /// player, when it cannot.
  explicit GameRun(const RunOptions& options);
  GameRun(const GameRun&) = delete;
  GameRun& operator=(const GameRun&) = delete;
  /// Quit handlers run, workers and writes finish, and the data directory is released.
  ~GameRun();
};

}  // namespace paws
