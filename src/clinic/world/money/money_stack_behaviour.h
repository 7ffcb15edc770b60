#pragma once

#include <map>
#include <string>
#include <vector>

#include "clinic/world/game/save_controller.h"
#include "platform/physics/collider.h"
#include "platform/scene/object_pool.h"

namespace paws::clinic {

struct MoneyStackSaveData {
  int zoneId = 0;
  int amount = 0;
  /// How much of the room's pay key has been laid on the stack.
  int puzzlePayTaken = 0;

  void Fields(RecordFields& field);
};

/// The money that lies on the rooms' stacks, a record of its own in the clinic's save.
struct MoneyStacksSave {
  static constexpr std::string_view kRecordType = "MoneyStacksSave";
  std::vector<MoneyStackSaveData> stacks;

  void Fields(RecordFields& field);
};

/// Keeps the stacks' money in the clinic's save, and lays it back on each stack when its room
/// opens.
class MoneyStacksSaveController final : public Tracked, public ISaveController {
 public:
  std::string_view UniqueSaveName() const override { return "moneyStacks"; }
  void Load(const SavedRecord* saveObject) override;
  SavedRecord Save() const override;
};

/// A room's takings, lying as a pile of bills until the player walks onto them. What lies there
/// is saved within a second, and laid back when the room opens again.
class MoneyStackBehaviour final : public Component, public TriggerListener {
 public:
  static constexpr int kMoneyForStack = 5;
  /// Followed by the room's number: what the puzzle's levels have paid the room in all.
  static constexpr std::string_view kPuzzlePayKey = "PuzzlePay";
  static void Describe(Schema<MoneyStackBehaviour>& schema);

  /// Lays back what the save holds for the room.
  void Initialise(int zoneId);
  /// Ignored while the stack's object is inactive, and for an amount that is not positive.
  void AddMoney(int amount);
  /// What a completed puzzle level pays the room, with the same exceptions. It waits in a key that
  /// goes to disk in one step with the level, and is laid on the stack only once that step is
  /// written: were the stack saved with it first, a restart would play the level and pay it again.
  void AddPuzzlePay(int amount);
  void PickMoney();

  int CollectedMoney() const { return _collectedMoney; }
  int ShownBills() const { return static_cast<int>(_bills.size()); }
  /// Whether the stack notices the player.
  bool IsActive() const { return _isActive; }
  void SetActiveState(bool active) { _isActive = active; }

 private:
  friend class MoneyStacksSaveController;

  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
  void OnUpdate() override;
  void OnDestroyed() override;
  /// Adds to the pile without saving.
  void Lay(int amount);
  void TakePuzzlePay();
  Routine SpawnBills();
  void SendBillsToPlayer();

  ObjectPool _moneyPool;
  /// One layer of places; the pile repeats it `_layers` times upwards.
  std::vector<Ref<Transform>> _stackElementsHolders;
  int _layers = 1;
  float _layerHeight = 0;

  std::vector<Ref<Transform>> _bills;
  RoutineHandle _spawning;
  int _collectedMoney = 0;
  std::optional<int> _zoneId;
  /// The key of what the puzzle has paid the room in all, and how much of it is on the stack or
  /// was collected from it. The key belongs to the puzzle's writes, the count to the clinic's.
  std::string _puzzlePayKey;
  int _puzzlePayTaken = 0;
  bool _isPuzzlePayDue = false;
  bool _isActive = true;
  bool _isPlayerInZone = false;
};

}  // namespace paws::clinic
