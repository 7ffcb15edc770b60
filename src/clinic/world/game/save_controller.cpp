/*
 * Keeps the records of all participants in one CBOR file and hands each its own on registering.
 * The state lives in this file's globals, so it outlasts a single clinic scene: the file is read
 * once, and later scenes are served from memory. Changes are marked, and the autosave turns a mark
 * into a write. A write goes straight to the file, or through the key-value store when that
 * already waits for this one.
 */
#include "clinic/world/game/save_controller.h"

#include <filesystem>

#include "platform/animation/tween.h"
#include "platform/core/log.h"
#include "platform/storage/data_directory.h"
#include "platform/storage/files.h"
#include "platform/storage/prefs.h"

namespace paws::clinic {
namespace {

GlobalSave globalSave;
std::vector<Ref<ISaveController>> participants;
bool isSaveLoaded = false;
bool isSaveRequired = false;
Tween autosave;

std::filesystem::path SavePath() { return DataDirectory::Path() / SaveController::kSaveFileName; }

void LoadFile() {
  // Set before the attempt, so a read that fails or is skipped is not repeated by the next
  // Initialise.
  isSaveLoaded = true;
  if (!DataDirectory::IsOpen()) return;
  try {
    // With no bytes the save stays without a list, and FindRecord then answers null for every
    // name.
    if (const std::optional<std::string> bytes = Files::Read(SavePath())) {
      globalSave = Deserialize<GlobalSave>(*bytes, RecordFormat::Cbor);
    }
  } catch (const RecordError& error) {
    Files::KeepDamaged(SavePath(), error.what());
  } catch (const StorageError& error) {
    Log::Error("The clinic starts afresh and will not be saved: {}", error.what());
  }
}

// Points into the global save, which Gather replaces. A participant must therefore copy what it
// needs during Load and not keep the pointer. Of two records with one name, the first wins.
const SavedRecord* FindRecord(std::string_view name) {
  if (!globalSave.saveObjects) return nullptr;
  for (const SavedDataContainer& container : *globalSave.saveObjects) {
    if (container.containerUniqueName == name) return &container.saveObject;
  }
  return nullptr;
}

/// The file as it is to be now.
FileBytes Gather() {
  // Built from the present participants alone: if the file held records A, B and C but only A and
  // B have registered, C is gone from the next write.
  std::vector<SavedDataContainer> containers;
  for (const Ref<ISaveController>& participant : participants) {
    containers.push_back({std::string(participant->UniqueSaveName()), participant->Save()});
  }
  // Moved in only when complete, so a Save that throws leaves the earlier records in place.
  globalSave.saveObjects = std::move(containers);
  return {SavePath(), Serialize(globalSave, RecordFormat::Cbor)};
}

void ScheduleAutosave(const Tracked* owner) {
  autosave = Tween::After(owner, SaveController::kSaveDelay, [owner] {
    // Books the next run before saving, so an exception from the save does not end the chain.
    ScheduleAutosave(owner);
    SaveController::Save();
  });
}

}  // namespace

void SavedRecord::Fields(RecordFields& field) {
  field("type", _type);
  field("fields", _value);
}

void SavedRecord::RequireType(std::string_view type) const {
  if (_type != type) throw RecordError(fmt::format("expected a {}, found \"{}\"", type, _type));
}

void SavedDataContainer::Fields(RecordFields& field) {
  field("containerUniqueName", containerUniqueName);
  field("saveObject", saveObject);
}

void GlobalSave::Fields(RecordFields& field) { field("saveObjects", saveObjects); }

void SaveController::Initialise(const Tracked& owner) {
  participants.clear();
  if (!isSaveLoaded) LoadFile();
  // The old timer belongs to the previous owner and would otherwise run beside the new one.
  autosave.Kill();
  ScheduleAutosave(&owner);
}

void SaveController::RegisterSaveObject(Ref<ISaveController> participant) {
  // Listed before loading, so a participant with an unreadable record still takes part in the next
  // write.
  participants.push_back(participant);
  const std::string_view name = participant->UniqueSaveName();
  try {
    participant->Load(FindRecord(name));
  } catch (const RecordError& error) {
    // One bad record costs only its own participant its data. The file is copied aside first,
    // because the next write replaces it.
    if (DataDirectory::IsOpen()) {
      Files::KeepDamagedCopy(SavePath(), error.Within(name).what());
    }
    participant->Load(nullptr);
  }
}

void SaveController::MarkAsSaveIsRequired() { isSaveRequired = true; }

bool SaveController::IsSaveRequired() { return isSaveRequired; }

void SaveController::Save() {
  if (isSaveRequired) ForceSave();
}

void SaveController::ForceSave() {
  // Raised even for an unmarked save, so that a write that fails or throws on the way is tried
  // again by the autosave.
  isSaveRequired = true;
  if (!DataDirectory::IsOpen()) {
    isSaveRequired = false;
    return;
  }
  FileBytes file = Gather();
  // Something in the store has to reach the disk together with this file, so a direct write would
  // separate the two. If the joint write fails, the mark stays.
  if (Prefs::IsWaitingFor(kPartner)) {
    if (Prefs::SaveWith(kPartner, {std::move(file)})) isSaveRequired = false;
    return;
  }
  try {
    Files::Write(file.path, file.bytes);
    isSaveRequired = false;
  } catch (const StorageError& error) {
    Log::Error("The clinic was not saved: {}", error.what());
    // Kept where the next write of the key-value store tries it again.
    Prefs::Stage(kPartner, {std::move(file)});
  }
}

// Leaves the mark untouched, so a save that was required before is still made by the next
// autosave.
void SaveController::SaveSoon() {
  if (!DataDirectory::IsOpen()) return;
  Prefs::Stage(kPartner, {Gather()});
}

void SaveController::TieKey(std::string_view key) { Prefs::Tie(key, kPartner); }

}  // namespace paws::clinic
