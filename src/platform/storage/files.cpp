#include "platform/storage/files.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <mutex>
#include <set>
#include <system_error>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>

#include "platform/core/log.h"
#include "platform/storage/descriptor.h"

namespace paws {
namespace {

namespace fs = std::filesystem;

constexpr mode_t kFileMode = 0644;
constexpr size_t kReadChunkBytes = 16384;

std::recursive_mutex filesMutex;
std::set<fs::path> untouchable;  ///< Files that may hold progress we were unable to look at.
Files::Fault injectedFault;

[[noreturn]] void Fail(std::string_view action, const fs::path& path, int error) {
  throw StorageError(fmt::format("Cannot {} {}: {}", action, path.string(),
                                 std::generic_category().message(error)));
}

/// Runs one step of writing `path`. `action` answers false and sets errno when it fails.
template <class Action>
void RunStep(WriteStep step, const fs::path& path, Action action) {
  if (injectedFault && injectedFault(step, path)) Fail("write", path, ENOSPC);
  if (!action()) Fail("write", path, errno);
}

bool WriteAll(const Descriptor& file, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(file.Number(), bytes.data(), bytes.size());
    if (written < 0 && errno != EINTR) return false;
    if (written > 0) bytes.remove_prefix(static_cast<size_t>(written));
  }
  return true;
}

bool FlushDirectory(const fs::path& directory) {
  const Descriptor folder(::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  // Some file systems cannot flush a folder, and say so with EINVAL.
  return folder.IsOpen() && (::fsync(folder.Number()) == 0 || errno == EINVAL);
}

bool CreateDirectories(const fs::path& directory) {
  std::error_code error;
  if (fs::create_directories(directory, error)) return FlushDirectory(directory.parent_path());
  errno = error.value();
  return !error;
}

std::optional<std::string> ReadAll(const fs::path& path) {
  // Opening without blocking keeps a stray pipe from hanging the game.
  const Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  if (!file.IsOpen()) {
    if (errno == ENOENT) return std::nullopt;
    Fail("read", path, errno);
  }
  std::string bytes;
  std::array<char, kReadChunkBytes> chunk{};
  while (const ssize_t count = ::read(file.Number(), chunk.data(), chunk.size())) {
    if (count < 0 && errno != EINTR) Fail("read", path, errno);
    if (count > 0) bytes.append(chunk.data(), static_cast<size_t>(count));
  }
  return bytes;
}

fs::path FreeDamagedName(const fs::path& path) {
  fs::path name = path.string() + ".damaged";
  std::error_code ignored;
  for (int number = 2; fs::exists(name, ignored); ++number) {
    name = fmt::format("{}.damaged.{}", path.string(), number);
  }
  return name;
}

/// Has `keep` put the file's bytes under a free name, and reports the outcome.
template <class Keep>
void SetAside(const fs::path& path, std::string_view reason, Keep keep) {
  const std::scoped_lock lock(filesMutex);
  const fs::path name = FreeDamagedName(path);
  try {
    keep(name);
    Log::Error("{} is damaged and was kept as {}: {}", path.string(), name.filename().string(),
               reason);
  } catch (const StorageError& error) {
    untouchable.insert(path);
    Log::Error("{} is damaged and stays as it is: {}. {}", path.string(), reason, error.what());
  }
}

}  // namespace

std::optional<std::string> Files::Read(const fs::path& path) {
  const std::scoped_lock lock(filesMutex);
  untouchable.insert(path);
  auto bytes = ReadAll(path);
  untouchable.erase(path);
  return bytes;
}

void Files::Write(const fs::path& path, std::string_view bytes) {
  const std::scoped_lock lock(filesMutex);
  if (untouchable.contains(path)) {
    throw StorageError(
        fmt::format("Cannot write {}: it could not be read, so it is left alone", path.string()));
  }
  const fs::path directory = fs::absolute(path).parent_path();
  const fs::path temporary = path.string() + ".tmp";
  try {
    std::optional<Descriptor> file;
    RunStep(WriteStep::Create, path, [&] {
      constexpr int kFlags = O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC;
      return CreateDirectories(directory) &&
             file.emplace(::open(temporary.c_str(), kFlags, kFileMode)).IsOpen();
    });
    RunStep(WriteStep::Write, path, [&] { return WriteAll(*file, bytes); });
    RunStep(WriteStep::Flush, path, [&] { return ::fsync(file->Number()) == 0; });
    RunStep(WriteStep::Rename, path,
            [&] { return std::rename(temporary.c_str(), path.c_str()) == 0; });
  } catch (const StorageError&) {
    ::unlink(temporary.c_str());
    throw;
  }
  RunStep(WriteStep::FlushDirectory, path, [&] { return FlushDirectory(directory); });
}

void Files::KeepDamaged(const fs::path& path, std::string_view reason) {
  SetAside(path, reason, [&](const fs::path& name) {
    RunStep(WriteStep::Rename, name, [&] { return std::rename(path.c_str(), name.c_str()) == 0; });
  });
}

void Files::KeepDamagedCopy(const fs::path& path, std::string_view reason) {
  SetAside(path, reason, [&](const fs::path& name) { Write(name, ReadAll(path).value_or("")); });
}

void Files::SetFault(Fault fault) {
  const std::scoped_lock lock(filesMutex);
  injectedFault = std::move(fault);
}

}  // namespace paws
