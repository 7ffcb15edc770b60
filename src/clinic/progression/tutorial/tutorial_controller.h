#pragma once

#include "clinic/world/game/save_controller.h"
#include "platform/content/scene_event.h"
#include "platform/core/enum_names.h"
#include "platform/scene/component.h"
#include "platform/scene/object_pool.h"

namespace paws::clinic {

class AnimalBehaviour;
class Item;
class TableBehaviour;
class TableZoneBehaviour;
class Zone;

/// Saved by number.
enum class TutorialStage {
  None,
  PickFirstAnimal,
  PickSecondAnimal,
  PickMoney,
  UnlockFirstTable,
  UnlockSecondTable,
  UnlockTableZone,
  HireNurse,
  UnlockSecondTableZone,
  UnlockNextLocation,
  UnlockThridsTableZone,
  Done = 100,
};
PAWS_ENUM_NAMES(TutorialStage, None, PickFirstAnimal, PickSecondAnimal, PickMoney, UnlockFirstTable,
                UnlockSecondTable, UnlockTableZone, HireNurse, UnlockSecondTableZone,
                UnlockNextLocation, UnlockThridsTableZone, Done)

struct TutorialSave {
  static constexpr std::string_view kRecordType = "TutorialSave";
  TutorialStage tutorialStage = TutorialStage::None;
  /// The hiring lesson has given its money towards the first nurse.
  bool isNurseGrantPaid = false;

  void Fields(RecordFields& field) {
    field("tutorialStage", tutorialStage);
    field("isNurseGrantPaid", isNurseGrantPaid);
  }
};

/// A pointer that hangs over the player's next goal.
class TutorialArrowBehaviour final : public Component {
 public:
  void Activate();
  /// Shrinks it back into its pool: forget it afterwards.
  void Disable();
};

/// Keeps the tutorial's stage, and relays the world's events to whoever follows them.
class TutorialController final : public Component, public ISaveController {
 public:
  /// 1 once the tutorial's table has been bought, or the stage has been `Done`.
  static constexpr std::string_view kClearedKey = "TutorialCleared";
  static void Describe(Schema<TutorialController>& schema);

  void Initialise();
  static void Unload();

  static TutorialStage CurrentTutorialStage();
  /// Whether the tutorial is behind the player. The stage alone lags until the next start.
  static bool IsCleared();
  /// Raises `OnTutorialStageCompleted`, even for the stage in force.
  static void EnableTutorial(TutorialStage stage);
  static void FinishTutorial() { EnableTutorial(TutorialStage::Done); }

  /// True the first time only: the hiring lesson gives its money once in a game. The answer is
  /// kept in this record, so pay at once into the clinic, whose save writes both in one file.
  static bool TakeNurseGrant();

  static TutorialArrowBehaviour& CreateTutorialArrow(Vec3 position);
  static void TutoTableUnlocked();
  /// Opens the menu's congratulations, a second from now.
  static void ShowRewardPanelSoon();

  /// With the new stage and the one before.
  static inline Event<TutorialStage, TutorialStage> OnTutorialStageCompleted;
  static inline Event<Zone&> OnZoneOpenedEvent;
  static inline Event<AnimalBehaviour&> OnAnimalPickedEvent;
  static inline Event<AnimalBehaviour&, TableBehaviour&> OnAnimalPlacedOnTableEvent;
  static inline Event<Item&> OnItemPickedEvent;
  static inline Event<AnimalBehaviour&> OnAnimalCuredEvent;
  static inline Event<> OnMoneyPickedEvent;
  static inline Event<TableBehaviour&> OnTableUnlockedEvent;
  static inline Event<TableZoneBehaviour&> OnTableZoneUnlockedEvent;
  static inline Event<> OnNurseHiredEvent;

  static void OnZoneOpened(Zone& zone);
  static void OnAnimalPicked(AnimalBehaviour& animal);
  static void OnAnimalPlacedOnTable(AnimalBehaviour& animal, TableBehaviour& table);
  static void OnItemPicked(Item& item);
  static void OnAnimalCured(AnimalBehaviour& animal);
  static void OnMoneyPicked();
  static void OnTableUnlocked(TableBehaviour& table);
  static void OnTableZoneUnlocked(TableZoneBehaviour& tableZone);
  static void OnNurseHired();

  std::string_view UniqueSaveName() const override { return "tutorial"; }
  void Load(const SavedRecord* saveObject) override;
  SavedRecord Save() const override;

 private:
  ObjectPool _arrowPool;
  TutorialStage _defaultTutorialStage = TutorialStage::PickFirstAnimal;
  SceneEvent _onTutoTableUnlocked;
};

}  // namespace paws::clinic
