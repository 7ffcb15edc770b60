#pragma once

#include <filesystem>

namespace paws {

/// The folder that holds all the player's progress. One running game has it at a time.
class DataDirectory {
 public:
  /// `$XDG_DATA_HOME/paws`, or `~/.local/share/paws`. Throws StorageError if neither is known.
  static std::filesystem::path Default();

  /// Creates and locks the folder, and loads Prefs from it. Throws StorageError, with a message
  /// fit to show the player, if it is unusable or another copy of the game has it.
  static void Open(const std::filesystem::path& path);

  /// Writes Prefs, forgets them and releases the folder.
  static void Close();

  static bool IsOpen();

  /// The open folder, as an absolute path. Throws StorageError if none is open.
  static const std::filesystem::path& Path();
};

}  // namespace paws
