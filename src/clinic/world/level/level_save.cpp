/*
 * Lists which members of the level's save structures are stored, and under which names. LevelSave
 * holds the zones, which hold their table zones, tables and nurse settings, and each structure
 * names its own members. The strings stand apart from the C++ names, so renaming a member need not
 * change its string.
 */
#include "clinic/world/level/level_save.h"

#include "platform/storage/record.h"

namespace paws::clinic {

void TableSaveData::Fields(RecordFields& field) {
  field("placedCurrencyAmount", placedCurrencyAmount);
  field("isOpened", isOpened);
  field("isUnlocked", isUnlocked);
}

void TableZoneSaveData::Fields(RecordFields& field) {
  field("id", id);
  field("placedCurrencyAmount", placedCurrencyAmount);
  field("isOpened", isOpened);
  field("tablesSaveData", tablesSaveData);
}

void NurseSaveData::Fields(RecordFields& field) { field("openedNurses", openedNurses); }

void ZoneSave::Fields(RecordFields& field) {
  field("id", id);
  field("placedCurrencyAmount", placedCurrencyAmount);
  field("isOpened", isOpened);
  field("tableZones", tableZones);
  field("nurseSettings", nurseSettings);
}

void LevelSave::Fields(RecordFields& field) {
  field("currentLevelID", currentLevelID);
  field("zoneSaves", zoneSaves);
}

}  // namespace paws::clinic
