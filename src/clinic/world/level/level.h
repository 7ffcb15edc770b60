#pragma once

#include <string>
#include <vector>

#include "platform/content/resources.h"
#include "platform/scene/component.h"

namespace paws::clinic {

class LevelTutorialBehaviour;
class Zone;
struct LevelSave;

struct Utils {
  /// Set by the "Tap to play" control. Nothing in the world moves before it.
  static inline bool tapToPlay = false;
};

struct LevelData {
  static void Describe(Schema<LevelData>& schema);

  /// The scene's name.
  std::string levelName;
};

/// A level's id is its place in the list.
struct LevelsDatabase final : Asset {
  static void Describe(Schema<LevelsDatabase>& schema);
  /// Any level, at random, for an index outside the list.
  const LevelData& GetLevelByIndex(int index) const;

  std::vector<LevelData> levels;
};

/// The root of a level scene.
class Level final : public Component {
 public:
  static void Describe(Schema<Level>& schema);

  const std::vector<Ref<Zone>>& Zones() const { return _zones; }
  Vec3 GetSpawnPoint() const { return _spawnPoint->Position(); }

  /// Takes the zones below it as its list, and numbers them in that order. A level that lists none
  /// does this by itself.
  void PickZones();

  /// Gives each zone its stored record.
  void OnLevelLoaded(const LevelSave& save);
  /// Opens the world to the player, who exists by now.
  void InitialisePlayer();
  void RecalculateNurses();
  void Unload();

 private:
  void OnStarted() override;
  Routine WaitForTapToPlay();

  Ref<Transform> _spawnPoint;
  /// Optional.
  Ref<LevelTutorialBehaviour> _levelTutorialBehaviour;
  std::vector<Ref<Zone>> _zones;
};

}  // namespace paws::clinic
