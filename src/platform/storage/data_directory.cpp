/*
 * Finds, locks and opens the folder for saved data. Open takes the lock before it loads Prefs, and
 * Close gives it up only after Prefs has closed. heldLock alone decides whether a folder is open:
 * openPath keeps its old value after Close, but Path then throws.
 */
#include "platform/storage/data_directory.h"

#include <cerrno>
#include <cstdlib>
#include <memory>
#include <system_error>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>

#include "platform/storage/descriptor.h"
#include "platform/storage/files.h"
#include "platform/storage/prefs.h"

namespace paws {
namespace {

namespace fs = std::filesystem;

fs::path openPath;
std::unique_ptr<Descriptor> heldLock;  ///< The system releases it however the process ends.

// Empty when the variable is unset, empty or relative, so that Default moves on to its next
// choice.
fs::path EnvironmentPath(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr && fs::path(value).is_absolute() ? fs::path(value) : fs::path();
}

[[noreturn]] void FailUnusable(const fs::path& path, int error) {
  throw StorageError(fmt::format("Cannot use the data directory {}: {}", path.string(),
                                 std::generic_category().message(error)));
}

}  // namespace

fs::path DataDirectory::Default() {
  if (const fs::path data = EnvironmentPath("XDG_DATA_HOME"); !data.empty()) return data / "paws";
  if (const fs::path home = EnvironmentPath("HOME"); !home.empty()) {
    return home / ".local/share/paws";
  }
  throw StorageError("Cannot find a data directory: set XDG_DATA_HOME or HOME, or use --data-dir");
}

void DataDirectory::Open(const fs::path& path) {
  // Closing first lets the same folder be opened again: flock would refuse a second descriptor
  // while the first holds the lock.
  Close();
  std::error_code error;
  fs::create_directories(path, error);
  if (error) FailUnusable(path, error.value());
  if (::access(path.c_str(), R_OK | W_OK | X_OK) != 0) FailUnusable(path, errno);

  auto lock =
      std::make_unique<Descriptor>(::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!lock->IsOpen()) FailUnusable(path, errno);
  // Locks the folder itself and does not wait; EWOULDBLOCK means that another descriptor holds it.
  if (::flock(lock->Number(), LOCK_EX | LOCK_NB) != 0) {
    if (errno != EWOULDBLOCK) FailUnusable(path, errno);
    throw StorageError(fmt::format(
        "Another copy of the game is already running with the data directory {}", path.string()));
  }
  heldLock = std::move(lock);
  // Absolute, so a later change of the working directory does not move it.
  openPath = fs::absolute(path);
  Prefs::Open(openPath / "prefs.json");
}

void DataDirectory::Close() {
  if (!IsOpen()) return;
  Prefs::Close();
  heldLock.reset();
}

bool DataDirectory::IsOpen() { return heldLock != nullptr; }

const fs::path& DataDirectory::Path() {
  if (!IsOpen()) throw StorageError("No data directory is open");
  return openPath;
}

}  // namespace paws
