#include "platform/storage/prefs.h"

#include <algorithm>
#include <map>
#include <memory>
#include <set>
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
/// A tie is followed at once by a handover of its partner's files, in the same frame; by the end
/// of this many frames a tie without one is a fault of the game's code.
constexpr int kFramesToHandOver = 2;

using Entry = std::variant<int, std::string>;
using Entries = std::map<std::string, Entry, std::less<>>;

/// A key whose changes go to disk only with its partner's files.
struct KeyTie {
  std::string partner;
  uint64_t since = 0;   ///< The store's change count when it was tied.
  int framesAlone = 0;  ///< Frames ended since, with no handover of the partner after it.
  /// What AddInt added once the step was handed over and not yet written: a gain of its own, such
  /// as a prize paid into a balance that waits for a partner whose files cannot be written. It is
  /// not the step's to hold back, so the store writes it on top of the value it holds back.
  int gainedSince = 0;
};

/// A partner's files that wait to be written with the store.
struct Waiting {
  std::vector<FileBytes> files;
  bool isComplete = true;
  uint64_t since = 0;  ///< The store's change count when they were handed over.
};

/// All that a write needs, copied, so that it can run on the worker.
struct Plan {
  std::filesystem::path file;
  Entries entries;
  Entries saved;
  std::map<std::string, KeyTie, std::less<>> ties;
  std::map<std::string, Waiting, std::less<>> waiting;
  uint64_t changes = 0;
  bool isFileBehind = false;
};

/// What a write reached.
struct Outcome {
  /// The partners whose files are on disk now.
  std::vector<std::string> written;
  /// What the store's file holds now, if it was written or already held it.
  std::optional<Entries> saved;
  /// Whether the store's own file was written.
  bool isFileWritten = false;
  /// Why what was not written was not.
  std::vector<std::exception_ptr> failures;
  /// Steps that failed after a write had counted.
  std::vector<std::exception_ptr> unfinished;
};

struct Store {
  Entries entries;
  /// As the file holds them, as far as this process knows.
  Entries saved;
  /// The file holds more than `saved`: a value that could not be read, to be written over.
  bool isFileBehind = false;
  std::map<std::string, KeyTie, std::less<>> ties;
  std::map<std::string, Waiting, std::less<>> waiting;
  /// Counts ties and handovers, to tell those a write took from those that came after it.
  uint64_t changes = 0;
  /// The change count of each partner's latest handover, written or not.
  std::map<std::string, uint64_t, std::less<>> handedOver;
  std::filesystem::path file;
  std::optional<float> unsavedFor;  ///< Real seconds since the first change not yet written.
  /// What has been logged since the last write that wrote everything, so that a lasting failure
  /// does not flood the log.
  std::set<std::string, std::less<>> reported;
  /// The write under way on the worker, and what it reached once it has run.
  std::shared_ptr<const Plan> writing;
  std::shared_ptr<Outcome> outcome;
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
  store.saved = store.entries;
  if (problem.empty()) return;
  store.isFileBehind = true;
  Files::KeepDamagedCopy(store.file, problem);
  MarkChanged();
}

std::string Bytes(const Entries& entries) {
  RecordValue::Object members;
  for (const auto& [key, entry] : entries) {
    members.emplace_back(key, std::visit([](const auto& value) { return ToValue(value); }, entry));
  }
  return Encode(RecordValue(std::move(members)), RecordFormat::Json);
}

bool Contains(const std::vector<std::string>& names, const std::string& name) {
  return std::ranges::find(names, name) != names.end();
}

/// Writes the files of the partners named, and the store with every key of another partner as
/// it was. True if that reached the disk.
bool WriteWith(const Plan& plan, const std::vector<std::string>& partners, Outcome& outcome) {
  // Only files handed over after the tie hold what it moved.
  const auto isReleased = [&](const KeyTie& tie) {
    const auto waiting = plan.waiting.find(tie.partner);
    const bool isTaken = Contains(partners, tie.partner) || Contains(outcome.written, tie.partner);
    return isTaken && waiting != plan.waiting.end() && waiting->second.isComplete &&
           waiting->second.since > tie.since;
  };
  Entries snapshot = plan.entries;
  const Entries& saved = outcome.saved ? *outcome.saved : plan.saved;
  for (const auto& [key, tie] : plan.ties) {
    if (isReleased(tie)) continue;
    const auto old = saved.find(key);
    if (tie.gainedSince != 0) {
      // From the file as the plan found it: an earlier write of this plan holds the gain already.
      const auto before = plan.saved.find(key);
      const int* held = before != plan.saved.end() ? std::get_if<int>(&before->second) : nullptr;
      snapshot.insert_or_assign(key,
                                Saturate(int64_t{held != nullptr ? *held : 0} + tie.gainedSince));
    } else if (old != saved.end()) {
      snapshot.insert_or_assign(key, old->second);
    } else {
      snapshot.erase(key);
    }
  }
  std::vector<FileBytes> files;
  for (const std::string& partner : partners) {
    const std::vector<FileBytes>& waiting = plan.waiting.at(partner).files;
    files.insert(files.end(), waiting.begin(), waiting.end());
  }
  // With the store as its file holds it, a lone file of a partner is simply put in its place, with
  // no journal: money laid on the clinic's stacks is handed over so every few seconds.
  const bool isFileCurrent = files.size() == 1 && !plan.isFileBehind && snapshot == saved;
  if (!isFileCurrent) files.push_back({plan.file, Bytes(snapshot)});
  try {
    Files::WriteTogether(files);
  } catch (const UnfinishedWriteError&) {
    // Past its commit point the step counts: writing the partners alone now would split them.
    outcome.unfinished.push_back(std::current_exception());
  } catch (const StorageError&) {
    outcome.failures.push_back(std::current_exception());
    return false;
  }
  outcome.isFileWritten = outcome.isFileWritten || !isFileCurrent;
  outcome.saved = std::move(snapshot);
  outcome.written.insert(outcome.written.end(), partners.begin(), partners.end());
  return true;
}

/// Everything together if it can; if not, each partner on its own, so that one whose files cannot
/// be written holds back no other; and at least the store with no partner's keys.
Outcome Write(const Plan& plan) {
  Outcome outcome;
  std::vector<std::string> partners;
  for (const auto& [partner, waiting] : plan.waiting) partners.push_back(partner);
  if (WriteWith(plan, partners, outcome) || partners.empty()) return outcome;
  if (partners.size() > 1) {
    for (const std::string& partner : partners) WriteWith(plan, {partner}, outcome);
  }
  if (outcome.written.empty()) WriteWith(plan, {}, outcome);
  return outcome;
}

std::shared_ptr<const Plan> MakePlan() {
  store.unsavedFor.reset();
  return std::make_shared<Plan>(Plan{store.file, store.entries, store.saved, store.ties,
                                     store.waiting, store.changes, store.isFileBehind});
}

/// Logs each failure once until a write writes everything.
void Report(const std::vector<std::exception_ptr>& failures) {
  for (const std::exception_ptr& failure : failures) {
    try {
      std::rethrow_exception(failure);
    } catch (const std::exception& error) {
      if (store.reported.insert(error.what()).second) Log::Error("{}", error.what());
    }
  }
}

/// Takes in what a write reached. Returns whether it wrote everything.
bool Apply(const Plan& plan, const Outcome& outcome) {
  if (outcome.saved) {
    store.saved = *outcome.saved;
    // The gains of their own that the write took are in the value that the file holds now.
    for (const auto& [key, written] : plan.ties) {
      if (const auto tie = store.ties.find(key); tie != store.ties.end()) {
        tie->second.gainedSince -= written.gainedSince;
      }
    }
  }
  if (outcome.isFileWritten) store.isFileBehind = false;
  for (const std::string& partner : outcome.written) {
    const Waiting& taken = plan.waiting.at(partner);
    // Files handed over while the write was under way are newer, and still wait.
    const auto waiting = store.waiting.find(partner);
    if (waiting != store.waiting.end() && waiting->second.since == taken.since) {
      store.waiting.erase(waiting);
    }
    if (!taken.isComplete) continue;
    std::erase_if(store.ties, [&](const auto& tie) {
      return tie.second.partner == partner && tie.second.since < taken.since;
    });
  }
  Report(outcome.unfinished);
  // A later write finishes what the failed steps left, and flushes it.
  if (!outcome.unfinished.empty()) MarkChanged();
  if (outcome.failures.empty()) {
    store.reported.clear();
    return true;
  }
  Report(outcome.failures);
  MarkChanged();
  return false;
}

/// A tie that no handover follows would hold its key back until some other change of the partner
/// happened to be written, and a kill meanwhile would take whatever the key gained.
void CheckTies() {
  if (store.file.empty()) return;
  for (auto& [key, tie] : store.ties) {
    const auto handedOver = store.handedOver.find(tie.partner);
    if (handedOver != store.handedOver.end() && handedOver->second > tie.since) continue;
    if (++tie.framesAlone != kFramesToHandOver) continue;
    // A fault of the game's code: tests and paws-drive fail on this level.
    Log::Write(LogLevel::Exception,
               fmt::format("\"{}\" was tied to the {}, but none of its files were handed over "
                           "after it, so the key is held back",
                           key, tie.partner));
  }
}

/// Takes in the write under way, once the worker has run it.
void FinishWriting() {
  const std::shared_ptr<const Plan> plan = std::exchange(store.writing, nullptr);
  const std::shared_ptr<Outcome> outcome = std::exchange(store.outcome, nullptr);
  Apply(*plan, *outcome);
}

/// The clinic changes some key every second or so, and no frame should wait for the disk.
void WriteInBackground() {
  if (store.writing) return;
  store.writing = MakePlan();
  store.outcome = std::make_shared<Outcome>();
  Workers::Run(
      [plan = store.writing, outcome = store.outcome] {
        try {
          *outcome = Write(*plan);
        } catch (const std::exception&) {
          outcome->failures.push_back(std::current_exception());
        }
      },
      [plan = store.writing](const std::exception_ptr& /*caught above*/) {
        // A Save may have taken it in already, or the store been opened afresh.
        if (store.writing == plan) FinishWriting();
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
  // Before the handover the gain is part of the step; after it, it is one of its own.
  if (const auto tie = store.ties.find(key); tie != store.ties.end()) {
    const auto handedOver = store.handedOver.find(tie->second.partner);
    if (handedOver != store.handedOver.end() && handedOver->second > tie->second.since) {
      tie->second.gainedSince =
          Saturate(int64_t{tie->second.gainedSince} + (int64_t{sum} - GetInt(key)));
    }
  }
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
  if (store.writing) {
    Workers::Wait();
    FinishWriting();
  }
  if (store.file.empty()) return true;
  if (store.unsavedFor || !store.waiting.empty()) {
    const std::shared_ptr<const Plan> plan = MakePlan();
    if (!Apply(*plan, Write(*plan))) return false;
  }
  // A tied key that is still held back is not saved either.
  return store.ties.empty();
}

void Prefs::Tie(std::string_view key, std::string_view partner) {
  KeyTie& tie = store.ties[std::string(key)];
  // A gain of its own that is not written yet stays one when the key is tied again.
  tie = KeyTie{std::string(partner), ++store.changes, 0, tie.gainedSince};
}

void Prefs::Stage(std::string_view partner, std::vector<FileBytes> files, bool isComplete) {
  if (store.file.empty()) return;
  Waiting& waiting = store.waiting[std::string(partner)];
  // Newer bytes of a file take the place of the older ones.
  std::erase_if(waiting.files, [&](const FileBytes& older) {
    return std::ranges::any_of(files,
                               [&](const FileBytes& file) { return file.path == older.path; });
  });
  std::ranges::move(files, std::back_inserter(waiting.files));
  waiting.isComplete = isComplete;
  waiting.since = ++store.changes;
  store.handedOver.insert_or_assign(std::string(partner), waiting.since);
  MarkChanged();
}

bool Prefs::SaveWith(std::string_view partner, std::vector<FileBytes> files, bool isComplete) {
  if (store.file.empty()) return false;
  Stage(partner, std::move(files), isComplete);
  Save();
  return !store.waiting.contains(partner);
}

bool Prefs::IsWaitingFor(std::string_view partner) {
  return store.waiting.contains(partner) || std::ranges::any_of(store.ties, [&](const auto& tie) {
           return tie.second.partner == partner;
         });
}

void Prefs::Open(const std::filesystem::path& file) {
  store = {};
  store.file = file;
  MainLoop::At(Stage::Layout).Add(&store, [] {
    CheckTies();
    if (!store.unsavedFor) return;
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
