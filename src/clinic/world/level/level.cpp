/*
 * Prepares a level's zones and passes it on to `LevelController`. `OnStarted` reports the level,
 * and the controller calls back to restore the zones and then to open them; a routine started
 * alongside waits for the tap.
 */
#include "clinic/world/level/level.h"

#include <algorithm>

#include "clinic/progression/tutorial/level_tutorial_behaviour.h"
#include "clinic/world/level/level_controller.h"
#include "clinic/world/spawner/animal_spawner.h"
#include "clinic/world/zones/zone.h"
#include "platform/content/schema.h"
#include "platform/core/random.h"

namespace paws::clinic {

void LevelData::Describe(Schema<LevelData>& schema) {
  schema.Field("levelName", &LevelData::levelName).Required();
}

void LevelsDatabase::Describe(Schema<LevelsDatabase>& schema) {
  schema.Field("levels", &LevelsDatabase::levels).Required();
}

const LevelData& LevelsDatabase::GetLevelByIndex(int index) const {
  // With three levels, index 2 gives the last one, while 3 or -1 gives a random one.
  return index >= 0 && index < std::ssize(levels) ? levels[index] : Random::Pick(levels);
}

void Level::Describe(Schema<Level>& schema) {
  schema.Field("spawnPoint", &Level::_spawnPoint).Required();
  schema.Field("levelTutorialBehaviour", &Level::_levelTutorialBehaviour);
  schema.Field("zones", &Level::_zones);
}

void Level::OnStarted() {
  // The zones need their numbers before the level is reported, since saved records are matched by
  // them.
  if (_zones.empty()) PickZones();
  StartRoutine(WaitForTapToPlay());
  LevelController::OnLevelCreated(*this);
}

void Level::PickZones() {
  _zones.clear();
  for (Zone* zone : Object().GetAllInChildren<Zone>()) {
    // The list's size before the zone is added is its id: 0, 1, 2 and so on. Reordering the zones
    // in the scene would therefore hand saved records to different zones.
    zone->SetID(static_cast<int>(_zones.size()));
    _zones.emplace_back(zone);
  }
}

Routine Level::WaitForTapToPlay() {
  co_await Until([] { return Utils::tapToPlay; });
  LevelController::TapToPlay();
}

void Level::OnLevelLoaded(const LevelSave& save) {
  for (const ZoneSave& zoneSave : save.zoneSaves) {
    const auto zone = std::ranges::find(_zones, zoneSave.id, [](Zone* each) { return each->ID(); });
    // A record whose zone no longer exists is passed over, and a zone without a record gets no
    // `Load` call.
    if (zone != _zones.end()) (*zone)->Load(zoneSave);
  }
}

void Level::InitialisePlayer() {
  for (Zone* zone : _zones) zone->Initialise();
  if (_levelTutorialBehaviour) _levelTutorialBehaviour->Initialise();
}

void Level::RecalculateNurses() {
  for (Zone* zone : _zones) zone->RecalculateNurses();
}

void Level::Unload() {
  for (const Zone* zone : _zones) {
    if (AnimalSpawner* spawner = zone->GetAnimalSpawner()) spawner->DisableAutoSpawn();
  }
}

}  // namespace paws::clinic
