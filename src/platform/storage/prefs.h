#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/storage/files.h"

namespace paws {

/// The persistent key-value store of integers and strings, for the main thread only. It is written
/// within a second of a change, on request and at quit. With no data directory open it lives in
/// memory alone. A key that holds the other kind of value reads as the fallback.
class Prefs {
 public:
  static int GetInt(std::string_view key, int fallback = 0);
  static void SetInt(std::string_view key, int value);
  /// Adds to a counter that starts at 0, stopping at the limits of int. Returns the new value.
  /// To a key held back for a step that was handed over and waits, what is added is a gain of
  /// its own: it is written within a second, on top of the value held back.
  static int AddInt(std::string_view key, int amount);

  static std::string GetString(std::string_view key, std::string_view fallback = {});
  static void SetString(std::string_view key, std::string_view value);

  /// A moment in Unix seconds, stored as an ISO 8601 text. One that cannot be read is absent.
  static std::optional<int64_t> GetDate(std::string_view key);
  static void SetDate(std::string_view key, int64_t unixSeconds);

  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();

  /// Writes pending changes now, with the files that wait for it. A failure is logged, returns
  /// false and is retried later. False too while a tied key is held back.
  static bool Save();

  /// Ties a key to a partner, another store whose files the game writes: from now on the key's
  /// value reaches the disk only in one step with that partner's files (SaveWith), and until
  /// then the store writes it as it last wrote it. For a gain or a spend that moves between the
  /// two, so that neither store has it on disk without the other. Main thread only, as all here.
  static void Tie(std::string_view key, std::string_view partner);

  /// Writes the partner's files, the store and whatever else waits for it in one step, now. If
  /// that fails, the files wait here: each later write of the store, the one at quit included,
  /// tries them again, and meanwhile writes the store with the partner's keys as they were.
  /// `isComplete` false says that the files are not all the partner has changed, so its keys
  /// stay tied even once the files are written. Returns whether the files were written.
  static bool SaveWith(std::string_view partner, std::vector<FileBytes> files,
                       bool isComplete = true);
  /// As SaveWith, but the files are written within a second, with the store.
  static void Stage(std::string_view partner, std::vector<FileBytes> files, bool isComplete = true);
  /// Whether the partner has keys tied to it or files waiting here: its later writes must then
  /// come through SaveWith, or the older files would be written after them.
  static bool IsWaitingFor(std::string_view partner);

 private:
  friend class DataDirectory;
  static void Open(const std::filesystem::path& file);
  static void Close();
};

}  // namespace paws
