#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace paws {

/// The persistent key-value store of integers and strings, for the main thread only. It is written
/// within a second of a change, on request and at quit. With no data directory open it lives in
/// memory alone. A key that holds the other kind of value reads as the fallback.
class Prefs {
 public:
  static int GetInt(std::string_view key, int fallback = 0);
  static void SetInt(std::string_view key, int value);
  /// Adds to a counter that starts at 0, stopping at the limits of int. Returns the new value.
  static int AddInt(std::string_view key, int amount);

  static std::string GetString(std::string_view key, std::string_view fallback = {});
  static void SetString(std::string_view key, std::string_view value);

  /// A moment in Unix seconds, stored as an ISO 8601 text. One that cannot be read is absent.
  static std::optional<int64_t> GetDate(std::string_view key);
  static void SetDate(std::string_view key, int64_t unixSeconds);

  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();

  /// Writes pending changes now. A failure is logged, returns false and is retried later.
  /// Returns false too while the store is held.
  static bool Save();

  /// While held, the store is not written, not even at quit: for when a gain has moved from it
  /// into a file that could not be written yet, so that the store does not forget it first.
  /// Each Hold needs its Release; reopening the store releases all.
  static void Hold();
  static void Release();

 private:
  friend class DataDirectory;
  static void Open(const std::filesystem::path& file);
  static void Close();
};

}  // namespace paws
