#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

namespace paws {

/// A file or folder could not be read or written. The message names it and gives the reason.
class StorageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// A write that counts although a step after its commit point failed: each file it wrote reads as
/// new from now on, and the next Read, Write or WriteTogether finishes putting them in place.
class UnfinishedWriteError : public StorageError {
 public:
  using StorageError::StorageError;
};

/// The steps of a durable write, in order. A write of several files also removes its journal.
/// FlushDirectory acts on a folder, each other step on a file.
enum class WriteStep { Create, Write, Flush, Rename, FlushDirectory, Remove };

/// A file and the bytes it is to hold.
struct FileBytes {
  std::filesystem::path path;
  std::string bytes;
};

/// Whole-file access to the player's data. Safe to call from any thread.
class Files {
 public:
  /// The file's bytes, or nothing if it does not exist. A file that exists but cannot be read
  /// throws StorageError, and Write refuses to replace it until a later Read succeeds. Finishes
  /// first a WriteTogether that was cut short and that may have been replacing it.
  static std::optional<std::string> Read(const std::filesystem::path& path);

  /// Replaces the file all at once and makes it survive a power cut, creating missing folders.
  /// Throws StorageError; the file then holds either all its old bytes or, if the error is an
  /// UnfinishedWriteError, all the new ones.
  static void Write(const std::filesystem::path& path, std::string_view bytes);

  /// Replaces files as one: whatever fails, and wherever the process dies, the next Read of any
  /// of them finds every one old or every one new. Each goes beside its file as NAME.next; a
  /// journal in the deepest folder that holds them all, written as Write does, lists each one's
  /// size and fingerprint, and is the point where they become new. A journal in the data
  /// directory is finished by a Read of any file below it; one elsewhere, by a Read in its folder.
  /// The files are taken only if each is what the journal lists. Throws StorageError naming the
  /// file and the step, refuses what Write refuses and a file named twice. A failure after the
  /// journal is in place throws UnfinishedWriteError: the write counts, and every file reads as
  /// new, the next Read or WriteTogether finishing it.
  static void WriteTogether(std::span<const FileBytes> files);

  /// Whether Write refuses to replace the file, because it could not be read.
  static bool IsLeftAlone(const std::filesystem::path& path);

  /// Renames a file that cannot be understood to NAME.damaged (NAME.damaged.2 and so on if that
  /// exists) and logs an error naming it with `reason`. If that fails, Write leaves it alone.
  static void KeepDamaged(const std::filesystem::path& path, std::string_view reason);

  /// As KeepDamaged, but the file also stays in place: for one that is still usable in part.
  static void KeepDamagedCopy(const std::filesystem::path& path, std::string_view reason);

  /// For tests: asked before each step of each write, with the file or folder it acts on.
  /// Answering true fails it as a full disk does.
  using Fault = std::function<bool(WriteStep step, const std::filesystem::path& path)>;
  static void SetFault(Fault fault);
};

}  // namespace paws
