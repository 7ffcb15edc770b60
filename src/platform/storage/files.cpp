#include "platform/storage/files.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <mutex>
#include <set>
#include <sstream>
#include <system_error>
#include <vector>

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
/// Beside the files of a WriteTogether while they are being replaced.
constexpr const char* kJournalName = "journal";
constexpr const char* kNextExtension = ".next";

std::recursive_mutex filesMutex;
/// Files that may hold progress we were unable to look at. Its own lock is never held for long,
/// so that the main thread can ask while the worker writes.
class LeftAlone {
 public:
  void Insert(const fs::path& path) {
    const std::scoped_lock lock(_mutex);
    _paths.insert(path);
  }
  void Erase(const fs::path& path) {
    const std::scoped_lock lock(_mutex);
    _paths.erase(path);
  }
  bool Contains(const fs::path& path) const {
    const std::scoped_lock lock(_mutex);
    return _paths.contains(path);
  }

 private:
  mutable std::mutex _mutex;
  std::set<fs::path> _paths;
};
LeftAlone untouchable;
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
    untouchable.Insert(path);
    Log::Error("{} is damaged and stays as it is: {}. {}", path.string(), reason, error.what());
  }
}

void RefuseLeftAlone(const fs::path& path) {
  if (untouchable.Contains(path)) {
    throw StorageError(
        fmt::format("Cannot write {}: it could not be read, so it is left alone", path.string()));
  }
}

fs::path NextOf(const fs::path& path) { return path.string() + kNextExtension; }

/// Puts the bytes in `temporary` and flushes them to disk; the steps count as writing `path`.
void WriteFlushed(const fs::path& path, const fs::path& temporary, std::string_view bytes) {
  std::optional<Descriptor> file;
  RunStep(WriteStep::Create, path, [&] {
    constexpr int kFlags = O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC;
    return CreateDirectories(fs::absolute(temporary).parent_path()) &&
           file.emplace(::open(temporary.c_str(), kFlags, kFileMode)).IsOpen();
  });
  RunStep(WriteStep::Write, path, [&] { return WriteAll(*file, bytes); });
  RunStep(WriteStep::Flush, path, [&] { return ::fsync(file->Number()) == 0; });
}

void WriteReplacing(const fs::path& path, std::string_view bytes) {
  const fs::path temporary = path.string() + ".tmp";
  try {
    WriteFlushed(path, temporary, bytes);
    RunStep(WriteStep::Rename, path,
            [&] { return std::rename(temporary.c_str(), path.c_str()) == 0; });
  } catch (const StorageError&) {
    ::unlink(temporary.c_str());
    throw;
  }
  RunStep(WriteStep::FlushDirectory, path,
          [&] { return FlushDirectory(fs::absolute(path).parent_path()); });
}

/// Tells a file from the one the journal expects: FNV-1a.
uint64_t Fingerprint(std::string_view bytes) {
  constexpr uint64_t kOffset = 14695981039346656037ULL;
  constexpr uint64_t kPrime = 1099511628211ULL;
  uint64_t hash = kOffset;
  for (const char byte : bytes) hash = (hash ^ static_cast<unsigned char>(byte)) * kPrime;
  return hash;
}

/// A line of the journal: a file of the folder, and what it is to hold.
struct JournalEntry {
  std::string name;
  size_t size = 0;
  uint64_t fingerprint = 0;

  bool IsHeldBy(const std::optional<std::string>& bytes) const {
    return bytes && bytes->size() == size && Fingerprint(*bytes) == fingerprint;
  }
};

std::string JournalText(std::span<const FileBytes> files) {
  std::string text;
  for (const FileBytes& file : files) {
    text += fmt::format("{} {} {:016x}\n", file.path.filename().string(), file.bytes.size(),
                        Fingerprint(file.bytes));
  }
  return text;
}

/// Nothing when a line cannot be understood.
std::optional<std::vector<JournalEntry>> ParseJournal(const std::string& text) {
  std::vector<JournalEntry> entries;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    std::istringstream fields(line);
    JournalEntry& entry = entries.emplace_back();
    std::string rest;
    if (!(fields >> entry.name >> entry.size >> std::hex >> entry.fingerprint) ||
        (fields >> rest) || entry.name.find('/') != std::string::npos) {
      return std::nullopt;
    }
  }
  if (entries.empty() || !text.ends_with('\n')) return std::nullopt;
  return entries;
}

/// The files of `folder` that wait to replace another.
std::vector<fs::path> FilesWaiting(const fs::path& folder) {
  std::vector<fs::path> waiting;
  std::error_code error;
  for (fs::directory_iterator entry(folder, error), end; !error && entry != end;
       entry.increment(error)) {
    if (entry->path().extension() == kNextExtension) waiting.push_back(entry->path());
  }
  if (error && error != std::errc::no_such_file_or_directory) Fail("read", folder, error.value());
  return waiting;
}

/// What a kill before the journal was written left behind.
void ThrowAwayUnfinished(const fs::path& folder) {
  for (const fs::path& waiting : FilesWaiting(folder)) {
    if (::unlink(waiting.c_str()) != 0 && errno != ENOENT) Fail("remove", waiting, errno);
  }
}

/// Once every file is in place.
void ForgetJournal(const fs::path& journal) {
  const fs::path folder = journal.parent_path();
  // Were the journal to outlast the new names, it would take later files for its own.
  RunStep(WriteStep::FlushDirectory, journal, [&] { return FlushDirectory(folder); });
  RunStep(WriteStep::Remove, journal, [&] { return ::unlink(journal.c_str()) == 0; });
  RunStep(WriteStep::FlushDirectory, journal, [&] { return FlushDirectory(folder); });
}

/// Moves the files that a journal in `folder` lists into place, and removes it.
void FinishTogether(const fs::path& folder) {
  const fs::path journal = folder / kJournalName;
  std::error_code missing;
  if (!fs::exists(fs::symlink_status(journal, missing))) return;
  std::string problem;
  std::optional<std::vector<JournalEntry>> entries;
  try {
    entries = ParseJournal(ReadAll(journal).value_or(""));
    if (!entries) problem = "a line of it cannot be understood";
  } catch (const StorageError& error) {
    problem = error.what();
  }
  if (!entries) {
    // It was written only once every file it lists had been, and nothing else waits beside them.
    problem += "; the files waiting beside it were taken as they are";
    entries.emplace();
    for (const fs::path& waiting : FilesWaiting(folder)) {
      entries->push_back({.name = waiting.stem().string()});
    }
  }
  const bool isChecked = problem.empty();
  for (const JournalEntry& entry : *entries) {
    const fs::path file = folder / entry.name;
    const fs::path next = NextOf(file);
    const std::optional<std::string> bytes = ReadAll(next);
    if (!bytes) {
      if (isChecked && !entry.IsHeldBy(ReadAll(file))) {
        Log::Error("{}, which {} lists, is missing, so {} keeps what it held", next.string(),
                   journal.string(), file.string());
      }
    } else if (isChecked && !entry.IsHeldBy(bytes)) {
      Files::KeepDamaged(next, "it is not what " + journal.string() + " lists");
    } else {
      RunStep(WriteStep::Rename, file,
              [&] { return std::rename(next.c_str(), file.c_str()) == 0; });
    }
  }
  if (isChecked) {
    ForgetJournal(journal);
    return;
  }
  RunStep(WriteStep::FlushDirectory, journal, [&] { return FlushDirectory(folder); });
  Files::KeepDamaged(journal, problem);
  if (fs::exists(fs::symlink_status(journal, missing))) {
    throw StorageError(fmt::format("Cannot finish the write that {} lists", journal.string()));
  }
}

}  // namespace

std::optional<std::string> Files::Read(const fs::path& path) {
  const std::scoped_lock lock(filesMutex);
  untouchable.Insert(path);
  FinishTogether(fs::absolute(path).parent_path());
  auto bytes = ReadAll(path);
  untouchable.Erase(path);
  return bytes;
}

void Files::Write(const fs::path& path, std::string_view bytes) {
  const std::scoped_lock lock(filesMutex);
  RefuseLeftAlone(path);
  FinishTogether(fs::absolute(path).parent_path());
  WriteReplacing(path, bytes);
}

void Files::WriteTogether(std::span<const FileBytes> files) {
  if (files.empty()) return;
  const std::scoped_lock lock(filesMutex);
  const fs::path folder = fs::absolute(files.front().path).parent_path();
  for (const FileBytes& file : files) {
    if (fs::absolute(file.path).parent_path() != folder) {
      throw std::invalid_argument(
          fmt::format("{} is not in {}", file.path.string(), folder.string()));
    }
    RefuseLeftAlone(file.path);
  }
  FinishTogether(folder);
  if (files.size() == 1) {
    WriteReplacing(files.front().path, files.front().bytes);
    return;
  }
  ThrowAwayUnfinished(folder);

  const fs::path journal = folder / kJournalName;
  try {
    for (const FileBytes& file : files) WriteFlushed(file.path, NextOf(file.path), file.bytes);
    // The new names must last before the journal that points to them does.
    RunStep(WriteStep::FlushDirectory, journal, [&] { return FlushDirectory(folder); });
    WriteReplacing(journal, JournalText(files));
  } catch (const StorageError&) {
    if (!fs::exists(journal)) {
      for (const FileBytes& file : files) ::unlink(NextOf(file.path).c_str());
    }
    throw;
  }
  for (const FileBytes& file : files) {
    RunStep(WriteStep::Rename, file.path,
            [&] { return std::rename(NextOf(file.path).c_str(), file.path.c_str()) == 0; });
  }
  ForgetJournal(journal);
}

bool Files::IsLeftAlone(const fs::path& path) { return untouchable.Contains(path); }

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
