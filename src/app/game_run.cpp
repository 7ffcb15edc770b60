/*
 * Starts a run of the game and shuts it down again. UseAssets comes first: it settles where
 * content is read from and registers the types that content names, so that the scene a GameRun
 * asks for can be loaded. The GameRun then holds the data directory open for as long as it lives.
 */
#include "app/game_run.h"

#include <stdexcept>

#include <fmt/format.h>

#include "app/types/types.h"
#include "platform/content/resources.h"
#include "platform/host/launch_options.h"
#include "platform/host/process.h"
#include "platform/scene/main_loop.h"
#include "platform/scene/scenes.h"
#include "platform/storage/data_directory.h"

namespace paws {
namespace {

/// Beside the program in a build, and under share/ once installed.
std::filesystem::path OwnAssets() {
  const std::filesystem::path built = Process::Folder() / "assets";
  // With the program in /usr/bin, this is /usr/share/paws/assets.
  const std::filesystem::path installed = Process::Folder().parent_path() / "share/paws/assets";
  // If neither folder exists, the one beside the program is returned, so that is the path a
  // failure names.
  return !is_directory(built) && is_directory(installed) ? installed : built;
}

}  // namespace

void UseAssets(const std::filesystem::path& folder) {
  const std::filesystem::path assets = folder.empty() ? OwnAssets() : folder;
  // With the error code, a path that cannot be examined counts as a missing folder, so the player
  // gets the message below and not a filesystem exception.
  if (std::error_code error; !is_directory(assets / "Scenes", error)) {
    throw std::runtime_error(
        fmt::format("The game's assets are not in {}: it has no Scenes folder", assets.string()));
  }
  RegisterTypes();
  // A folder of hand-written content lacks the fonts and sounds that the build adds.
  Resources::SetRoots({assets, OwnAssets()});
}

GameRun::GameRun(const RunOptions& options) {
  DataDirectory::Open(options.dataDirectory.empty() ? DataDirectory::Default()
                                                    : options.dataDirectory);
  LaunchOptions::SetSkipSplash(options.skipSplash);
  // RunOptions names a scene by default, so a caller that wants none has to empty the field
  // itself.
  if (!options.scene.empty()) Scenes::Load(options.scene);
}

GameRun::~GameRun() {
  // Quitting comes first, since the writes it finishes still need the data directory.
  Guarded(nullptr, MainLoop::Quit);
  DataDirectory::Close();
}

}  // namespace paws
