/*
 * Binds the members of each saved record to short keys, one Fields method for each record. Records
 * nest by holding other records or lists of them, and those list their own keys.
 */
#include "merge/model/saves/records.h"

#include "platform/storage/record.h"

namespace paws::merge {

void SavedConfigParameters::Fields(RecordFields& field) {
  field("id", elementId);
  field("eid", evolutionId);
}

void SavedInfoParameters::Fields(RecordFields& field) {
  field("p", logicPosition);
  field("b", isBlocked);
}

void SavedGeneratorParameters::Fields(RecordFields& field) {
  field("a", availableToDrop);
  field("s", startChargingTime);
  field("d", droppedElements);
  field("c", chargedCount);
}

// The key "s" also names the charging time above: the two do not clash, because each record sits
// under its own key, "go" and "gp".
void SavedGeneratorOpenParameters::Fields(RecordFields& field) { field("s", startOpeningTime); }

void FieldElementData::Fields(RecordFields& field) {
  field("cp", configParameters);
  field("ip", infoParameters);
  field("gp", generatorParameters);
  field("go", generatorOpenParameters);
}

// A key needs to be unique only within its record: "e" is the energy here and the list of elements
// in the field.
void UserData::Fields(RecordFields& field) {
  field("n", name);
  field("e", energy);
  field("s", softCurrency);
  field("h", hardCurrency);
  field("sp", splitters);
  field("l", level);
  field("ex", experience);
  field("er", energyRestoringStartTime);
}

void FieldData::Fields(RecordFields& field) {
  field("w", fieldWidth);
  field("h", fieldHeight);
  field("e", savedElementsData);
}

void InventoryData::Fields(RecordFields& field) {
  field("s", inventorySize);
  field("e", inventoryElements);
}

void ElementsStockData::Fields(RecordFields& field) { field("e", elements); }

void EvolutionProgressData::Fields(RecordFields& field) {
  field("id", evolutionId);
  field("p", progress);
}

void EvolutionsProgressData::Fields(RecordFields& field) { field("ep", evolutionsProgress); }

}  // namespace paws::merge
