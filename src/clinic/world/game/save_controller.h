#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/ref.h"
#include "platform/storage/record.h"

namespace paws::clinic {

/// A record that can stand in the clinic's save under a participant's name.
template <class Record>
concept ISaveObject = requires(Record record, RecordFields& fields) {
  std::string_view(Record::kRecordType);
  record.Fields(fields);
};

/// A record of any type, in the form in which the file holds it.
class SavedRecord {
 public:
  SavedRecord() = default;
  template <ISaveObject Record>
  explicit SavedRecord(const Record& record)
      : _type(Record::kRecordType), _value(ToValue(record)) {}

  /// Throws RecordError when it holds anything else.
  template <ISaveObject Record>
  Record As() const {
    RequireType(Record::kRecordType);
    return FromValue<Record>(_value);
  }

  void Fields(RecordFields& field);

 private:
  void RequireType(std::string_view type) const;

  std::string _type;
  RecordValue _value;
};

/// A controller that keeps one named record in the clinic's save.
class ISaveController {
 public:
  virtual std::string_view UniqueSaveName() const = 0;
  /// Null means that nothing is stored. Read the record before changing anything: if that throws,
  /// this is called again with null.
  virtual void Load(const SavedRecord* saveObject) = 0;
  virtual SavedRecord Save() const = 0;

 protected:
  ~ISaveController() = default;
};

struct SavedDataContainer {
  std::string containerUniqueName;
  SavedRecord saveObject;

  void Fields(RecordFields& field);
};

struct GlobalSave {
  std::optional<std::vector<SavedDataContainer>> saveObjects;

  void Fields(RecordFields& field);
};

/// The one file that holds the clinic's progress. With no data directory open, nothing is stored.
///
/// It is written in one step with the key-value store whenever a key is tied to it (a purchase's
/// stock or counter) or an earlier write of it waits there, so that a spend is never on disk
/// without what it bought, nor what was bought without its spend.
class SaveController {
 public:
  static constexpr std::string_view kSaveFileName = "save";
  /// The clinic's name as a partner of the key-value store (`Prefs::Tie`).
  static constexpr std::string_view kPartner = "clinic";
  /// Scaled seconds between autosaves.
  static constexpr float kSaveDelay = 30;

  /// Forgets the participants, reads the file if it has not been read, and starts the autosave,
  /// which runs for as long as `owner` lives.
  static void Initialise(const Tracked& owner);
  /// Hands the participant its record, or null, before returning.
  static void RegisterSaveObject(Ref<ISaveController> participant);

  static void MarkAsSaveIsRequired();
  static bool IsSaveRequired();
  /// Writes the file if something was marked.
  static void Save();
  /// Writes the file now. A write that fails is logged, and stays required; its bytes wait in the
  /// key-value store, which tries them again with its own writes.
  static void ForceSave();
  /// Hands the file as it is now to the key-value store, which writes it on the worker within a
  /// second, in one step with the keys tied to it and with a puzzle's flush that comes first: for
  /// money that waits to be collected, and for a purchase, whose frame need not wait for the disk.
  static void SaveSoon();
  /// Has a key of the key-value store reach the disk only in one step with this file: call it
  /// before a purchase changes the key, and SaveSoon after.
  static void TieKey(std::string_view key);
};

}  // namespace paws::clinic
