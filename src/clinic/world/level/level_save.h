/*
 * Holds a level's progress as plain nested data: a level has zones, a zone has table zones, and
 * those have tables. The defaults describe a place that is closed and has no money placed, and
 * each Fields method hands the members to the record code.
 */
#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace paws {
class RecordFields;
}  // namespace paws

namespace paws::clinic {

struct TableSaveData {
  int placedCurrencyAmount = 0;
  bool isOpened = false;
  bool isUnlocked = false;

  void Fields(RecordFields& field);
};

struct TableZoneSaveData {
  int id = 0;
  int placedCurrencyAmount = 0;
  bool isOpened = false;
  /// In the order of the row's tables.
  std::vector<TableSaveData> tablesSaveData;

  void Fields(RecordFields& field);
};

struct NurseSaveData {
  int openedNurses = 0;

  void Fields(RecordFields& field);
};

struct ZoneSave {
  int id = 0;
  int placedCurrencyAmount = 0;
  bool isOpened = false;
  std::vector<TableZoneSaveData> tableZones;
  // Empty means that no nurse data is stored, which differs from stored data with zero opened
  // nurses.
  std::optional<NurseSaveData> nurseSettings;

  void Fields(RecordFields& field);
};

struct LevelSave {
  static constexpr std::string_view kRecordType = "LevelSave";
  int currentLevelID = 0;
  std::vector<ZoneSave> zoneSaves;

  void Fields(RecordFields& field);
};

}  // namespace paws::clinic
