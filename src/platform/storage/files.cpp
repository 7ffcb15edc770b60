#include "platform/storage/files.h"

#include <algorithm>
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
#include "platform/storage/data_directory.h"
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

/// What the message of a failed step says was being done to the file.
std::string_view ActionOf(WriteStep step) {
  switch (step) {
    case WriteStep::Create:
      return "create the new bytes of";
    case WriteStep::Write:
      return "write";
    case WriteStep::Flush:
      return "flush";
    case WriteStep::Rename:
      return "put in place";
    case WriteStep::FlushDirectory:
      return "flush the folder";
    case WriteStep::Remove:
      return "remove";
  }
  return "write";
}

/// Runs one step of writing `path`. `action` answers false and sets errno when it fails.
template <class Action>
void RunStep(WriteStep step, const fs::path& path, Action action) {
  if (injectedFault && injectedFault(step, path)) Fail(ActionOf(step), path, ENOSPC);
  if (!action()) Fail(ActionOf(step), path, errno);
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

/// For a step that failed once the new bytes count.
[[noreturn]] void FailUnfinished(const StorageError& error) {
  throw UnfinishedWriteError(fmt::format("{}; the new bytes count all the same", error.what()));
}

/// Throws UnfinishedWriteError if the file is in place but its folder could not be flushed.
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
  const fs::path folder = fs::absolute(path).parent_path();
  try {
    RunStep(WriteStep::FlushDirectory, folder, [&] { return FlushDirectory(folder); });
  } catch (const StorageError& error) {
    FailUnfinished(error);
  }
}

/// Tells a file from the one the journal expects: FNV-1a.
uint64_t Fingerprint(std::string_view bytes) {
  constexpr uint64_t kOffset = 14695981039346656037ULL;
  constexpr uint64_t kPrime = 1099511628211ULL;
  uint64_t hash = kOffset;
  for (const char byte : bytes) hash = (hash ^ static_cast<unsigned char>(byte)) * kPrime;
  return hash;
}

/// Absolute, without "." or "..", and without a trailing separator.
fs::path Normal(const fs::path& path) {
  fs::path normal = fs::absolute(path).lexically_normal();
  if (!normal.has_filename() && normal != normal.root_path()) normal = normal.parent_path();
  return normal;
}

bool IsWithin(const fs::path& path, const fs::path& folder) {
  const auto [inFolder, inPath] =
      std::mismatch(folder.begin(), folder.end(), path.begin(), path.end());
  return inFolder == folder.end();
}

/// A name a journal may give: a file below the journal's folder.
bool IsBelow(const fs::path& name) {
  return !name.empty() && name.is_relative() &&
         std::ranges::none_of(name, [](const fs::path& part) {
           return part.empty() || part == "." || part == "..";
         });
}

/// A line of the journal: a file below its folder, and what it is to hold.
struct JournalEntry {
  fs::path name;
  size_t size = 0;
  uint64_t fingerprint = 0;

  bool IsHeldBy(const std::optional<std::string>& bytes) const {
    return bytes && bytes->size() == size && Fingerprint(*bytes) == fingerprint;
  }
};

std::string JournalText(const fs::path& folder, std::span<const FileBytes> files) {
  std::string text;
  for (const FileBytes& file : files) {
    text += fmt::format("{} {} {:016x}\n", Normal(file.path).lexically_relative(folder).string(),
                        file.bytes.size(), Fingerprint(file.bytes));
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
    std::string name;
    std::string rest;
    if (!(fields >> name >> entry.size >> std::hex >> entry.fingerprint) || (fields >> rest) ||
        !IsBelow(name)) {
      return std::nullopt;
    }
    entry.name = name;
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

/// The files that a journal in `folder` may list and that wait there or in a folder below, but
/// for those of a folder with a journal of its own, which that journal decides on.
std::vector<fs::path> FilesWaitingBelow(const fs::path& folder) {
  std::vector<fs::path> waiting = FilesWaiting(folder);
  std::error_code error;
  for (fs::directory_iterator entry(folder, error), end; !error && entry != end;
       entry.increment(error)) {
    const fs::path& below = entry->path();
    std::error_code missing;
    if (!fs::is_directory(entry->symlink_status(missing)) ||
        fs::exists(fs::symlink_status(below / kJournalName, missing))) {
      continue;
    }
    std::ranges::move(FilesWaitingBelow(below), std::back_inserter(waiting));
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

/// Puts a file under a free NAME.damaged without a word; the caller reports it.
void MoveAside(const fs::path& path) {
  const fs::path name = FreeDamagedName(path);
  RunStep(WriteStep::Rename, name, [&] { return std::rename(path.c_str(), name.c_str()) == 0; });
}

/// The folder of each file, each once.
std::vector<fs::path> FoldersOf(std::span<const FileBytes> files) {
  std::vector<fs::path> folders;
  for (const FileBytes& file : files) {
    const fs::path folder = Normal(file.path).parent_path();
    if (std::ranges::find(folders, folder) == folders.end()) folders.push_back(folder);
  }
  return folders;
}

/// The folder of each file, once each.
void FlushFolders(std::span<const FileBytes> files) {
  for (const fs::path& folder : FoldersOf(files)) {
    RunStep(WriteStep::FlushDirectory, folder, [&] { return FlushDirectory(folder); });
  }
}

/// Once every file is in place.
void ForgetJournal(const fs::path& journal, std::span<const FileBytes> files) {
  // Were the journal to outlast the new names, it would take later files for its own.
  FlushFolders(files);
  const fs::path folder = journal.parent_path();
  RunStep(WriteStep::Remove, journal, [&] { return ::unlink(journal.c_str()) == 0; });
  RunStep(WriteStep::FlushDirectory, folder, [&] { return FlushDirectory(folder); });
}

/// Moves the files that a journal in `folder` lists into place, and removes it. The files are
/// taken only if every one of them is what the journal lists; otherwise each keeps its old bytes.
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
    // Nothing says what the waiting files were to hold or where, so none of them is taken.
    const std::vector<fs::path> waiting = FilesWaitingBelow(folder);
    for (const fs::path& next : waiting) MoveAside(next);
    if (!waiting.empty()) problem += "; every file keeps what it held";
    Files::KeepDamaged(journal, problem);
    if (fs::exists(fs::symlink_status(journal, missing))) {
      throw StorageError(fmt::format("Cannot finish the write that {} lists", journal.string()));
    }
    return;
  }

  std::vector<FileBytes> files;
  std::string unlike;
  for (const JournalEntry& entry : *entries) {
    const fs::path file = folder / entry.name;
    std::optional<std::string> next;
    try {
      next = ReadAll(NextOf(file));
    } catch (const StorageError&) {
      next = "";  // as good as damaged
    }
    // Without its new bytes beside it, a file may have been put in place before a kill.
    if (next ? entry.IsHeldBy(next) : entry.IsHeldBy(ReadAll(file))) {
      files.push_back({file, {}});
    } else {
      unlike += (unlike.empty() ? "" : ", ") + entry.name.string();
    }
  }
  if (!unlike.empty()) {
    // Taking the others would mix the old game with the new.
    for (const JournalEntry& entry : *entries) {
      const fs::path next = NextOf(folder / entry.name);
      if (fs::exists(fs::symlink_status(next, missing))) MoveAside(next);
    }
    Log::Error(
        "{} lists {} as it is not, so every file it lists keeps what it held, and the new ones "
        "were kept as NAME.next.damaged",
        journal.string(), unlike);
    files.clear();
  }
  for (const FileBytes& file : files) {
    const fs::path next = NextOf(file.path);
    if (!fs::exists(fs::symlink_status(next, missing))) continue;
    RunStep(WriteStep::Rename, file.path,
            [&] { return std::rename(next.c_str(), file.path.c_str()) == 0; });
  }
  ForgetJournal(journal, files);
}

/// Finishes the writes that a kill cut short and that may have been replacing files of `folders`:
/// those journalled in each folder, and first one in the data directory, whose journal may list
/// files of any folder below it.
void FinishWritesIn(const std::vector<fs::path>& folders) {
  if (DataDirectory::IsOpen()) {
    const fs::path root = Normal(DataDirectory::Path());
    if (std::ranges::any_of(folders, [&](const fs::path& folder) {
          return folder != root && IsWithin(folder, root);
        })) {
      FinishTogether(root);
    }
  }
  for (const fs::path& folder : folders) FinishTogether(folder);
}

/// Two new contents for one file would leave it to chance which of them counts.
void RefuseTwice(std::span<const FileBytes> files) {
  std::set<fs::path> named;
  for (const FileBytes& file : files) {
    if (!named.insert(Normal(file.path)).second) {
      throw StorageError(
          fmt::format("Cannot write {}: it is named twice in one step", file.path.string()));
    }
  }
}

/// The deepest folder that holds every file.
fs::path CommonFolder(std::span<const FileBytes> files) {
  fs::path folder = Normal(files.front().path).parent_path();
  for (const FileBytes& file : files) {
    while (!IsWithin(Normal(file.path), folder)) folder = folder.parent_path();
  }
  return folder;
}

}  // namespace

std::optional<std::string> Files::Read(const fs::path& path) {
  const std::scoped_lock lock(filesMutex);
  untouchable.Insert(path);
  FinishWritesIn({Normal(path).parent_path()});
  auto bytes = ReadAll(path);
  untouchable.Erase(path);
  return bytes;
}

void Files::Write(const fs::path& path, std::string_view bytes) {
  const std::scoped_lock lock(filesMutex);
  RefuseLeftAlone(path);
  FinishWritesIn({Normal(path).parent_path()});
  WriteReplacing(path, bytes);
}

void Files::WriteTogether(std::span<const FileBytes> files) {
  if (files.empty()) return;
  RefuseTwice(files);
  const std::scoped_lock lock(filesMutex);
  for (const FileBytes& file : files) RefuseLeftAlone(file.path);
  const fs::path folder = CommonFolder(files);
  std::vector<fs::path> folders = FoldersOf(files);
  if (std::ranges::find(folders, folder) == folders.end()) folders.push_back(folder);
  FinishWritesIn(folders);
  if (files.size() == 1) {
    WriteReplacing(files.front().path, files.front().bytes);
    return;
  }
  for (const fs::path& each : folders) ThrowAwayUnfinished(each);

  const fs::path journal = folder / kJournalName;
  try {
    for (const FileBytes& file : files) WriteFlushed(file.path, NextOf(file.path), file.bytes);
    // The new names must last before the journal that points to them does.
    FlushFolders(files);
    // Its rename is the commit point. A journal in place whose folder could not be flushed
    // throws UnfinishedWriteError; the files wait for a later write to flush it first.
    WriteReplacing(journal, JournalText(folder, files));
  } catch (const StorageError&) {
    std::error_code missing;
    if (!fs::exists(fs::symlink_status(journal, missing))) {
      for (const FileBytes& file : files) ::unlink(NextOf(file.path).c_str());
    }
    throw;
  }
  try {
    for (const FileBytes& file : files) {
      RunStep(WriteStep::Rename, file.path,
              [&] { return std::rename(NextOf(file.path).c_str(), file.path.c_str()) == 0; });
    }
    ForgetJournal(journal, files);
  } catch (const StorageError& error) {
    FailUnfinished(error);
  }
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
