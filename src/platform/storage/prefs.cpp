#include "platform/storage/prefs.h"

#include <algorithm>
#include <map>
#include <utility>
#include <variant>

#include "platform/core/log.h"
#include "platform/core/math.h"
#include "platform/core/time.h"
#include "platform/core/workers.h"
#include "platform/scene/main_loop.h"
#include "platform/storage/files.h"
#include "platform/storage/iso_date.h"
#include "platform/storage/record.h"

namespace paws {
namespace {

/// Changes are gathered for this many real seconds, so that a burst of them costs one write.
constexpr float kWriteDelay = 0.8F;

using Entry = std::variant<int, std::string>;

struct Store {
  std::map<std::string, Entry, std::less<>> entries;
  std::filesystem::path file;
  std::optional<float> unsavedFor;  ///< Real seconds since the first change not yet written.
  std::string lastFailure;          ///< Keeps a lasting failure from flooding the log.
  bool isBeingWritten = false;
  int holds = 0;
};
Store store;

void MarkChanged() { store.unsavedFor = store.unsavedFor.value_or(0.0F); }

template <class T>
const T* Find(std::string_view key) {
  const auto found = store.entries.find(key);
  return found == store.entries.end() ? nullptr : std::get_if<T>(&found->second);
}

template <class T>
void Put(std::string_view key, T value) {
  if (const T* present = Find<T>(key); present != nullptr && *present == value) return;
  store.entries.insert_or_assign(std::string(key), std::move(value));
  MarkChanged();
}

/// Takes in every usable entry, so that one bad value does not cost the player the others.
void TakeEntries(const RecordValue& root) {
  std::string problem;
  for (const auto& [key, value] : root.As<RecordValue::Object>()) {
    try {
      Entry entry =
          value.Is<std::string>() ? Entry(value.As<std::string>()) : Entry(FromValue<int>(value));
      store.entries.insert_or_assign(key, std::move(entry));
    } catch (const RecordError& error) {
      problem = error.Within(key).what();
    }
  }
  if (problem.empty()) return;
  Files::KeepDamagedCopy(store.file, problem);
  MarkChanged();
}

/// The file's bytes. Changes from here on are unsaved again.
std::string TakeSnapshot() {
  store.unsavedFor.reset();
  RecordValue::Object members;
  for (const auto& [key, entry] : store.entries) {
    members.emplace_back(key, std::visit([](const auto& value) { return ToValue(value); }, entry));
  }
  return Encode(RecordValue(std::move(members)), RecordFormat::Json);
}

/// Returns whether the write succeeded; one that did not is logged, and tried again later.
bool ReportWrite(const std::exception_ptr& failure) {
  try {
    if (failure) std::rethrow_exception(failure);
    store.lastFailure.clear();
    return true;
  } catch (const StorageError& error) {
    if (std::exchange(store.lastFailure, error.what()) != error.what())
      Log::Error("{}", error.what());
    MarkChanged();
    return false;
  }
}

/// The clinic changes some key every second or so, and no frame should wait for the disk.
void WriteInBackground() {
  if (std::exchange(store.isBeingWritten, true)) return;
  Workers::Run([file = store.file, bytes = TakeSnapshot()] { Files::Write(file, bytes); },
               [](const std::exception_ptr& failure) {
                 store.isBeingWritten = false;
                 ReportWrite(failure);
               });
}

}  // namespace

int Prefs::GetInt(std::string_view key, int fallback) {
  const int* value = Find<int>(key);
  return value != nullptr ? *value : fallback;
}

void Prefs::SetInt(std::string_view key, int value) { Put(key, value); }

int Prefs::AddInt(std::string_view key, int amount) {
  const int sum = Saturate(int64_t{GetInt(key)} + amount);
  SetInt(key, sum);
  return sum;
}

std::string Prefs::GetString(std::string_view key, std::string_view fallback) {
  const auto* value = Find<std::string>(key);
  return value != nullptr ? *value : std::string(fallback);
}

void Prefs::SetString(std::string_view key, std::string_view value) {
  Put(key, std::string(value));
}

std::optional<int64_t> Prefs::GetDate(std::string_view key) { return ParseIsoDate(GetString(key)); }

void Prefs::SetDate(std::string_view key, int64_t unixSeconds) {
  SetString(key, FormatIsoDate(unixSeconds));
}

bool Prefs::HasKey(std::string_view key) { return store.entries.contains(key); }

void Prefs::DeleteKey(std::string_view key) {
  if (store.entries.erase(std::string(key)) > 0) MarkChanged();
}

void Prefs::DeleteAll() {
  store.entries.clear();
  MarkChanged();
}

bool Prefs::Save() {
  // A write under way holds older entries and may yet fail, so this one follows it in any case.
  if (store.isBeingWritten) Workers::Wait();
  if (store.file.empty() || (!store.unsavedFor && !store.isBeingWritten)) return true;
  if (store.holds > 0) return false;
  try {
    Files::Write(store.file, TakeSnapshot());
  } catch (const StorageError&) {
    return ReportWrite(std::current_exception());
  }
  return ReportWrite(nullptr);
}

void Prefs::Hold() { ++store.holds; }

void Prefs::Release() { store.holds = std::max(store.holds - 1, 0); }

void Prefs::Open(const std::filesystem::path& file) {
  store = {};
  store.file = file;
  MainLoop::At(Stage::Layout).Add(&store, [] {
    if (!store.unsavedFor || store.holds > 0) return;
    *store.unsavedFor += Time::RealDelta();
    if (*store.unsavedFor >= kWriteDelay) WriteInBackground();
  });
  MainLoop::At(Stage::Quit).Add(&store, [] { Save(); });
  try {
    if (const auto bytes = Files::Read(file)) TakeEntries(Decode(*bytes, RecordFormat::Json));
  } catch (const RecordError& error) {
    Files::KeepDamaged(file, error.what());
  } catch (const StorageError& error) {
    Log::Error("{}", error.what());
  }
}

void Prefs::Close() {
  Save();
  MainLoop::At(Stage::Layout).RemoveAll(&store);
  MainLoop::At(Stage::Quit).RemoveAll(&store);
  store = {};
}

}  // namespace paws
