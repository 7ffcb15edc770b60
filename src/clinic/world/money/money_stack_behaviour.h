#pragma once

#include <vector>

#include "platform/physics/collider.h"
#include "platform/scene/object_pool.h"

namespace paws::clinic {

/// A room's takings, lying as a pile of bills until the player walks onto them. Not saved.
class MoneyStackBehaviour final : public Component, public TriggerListener {
 public:
  static constexpr int kMoneyForStack = 5;
  static void Describe(Schema<MoneyStackBehaviour>& schema);

  void Initialise();
  /// Ignored while the stack's object is inactive, and for an amount that is not positive.
  void AddMoney(int amount);
  void PickMoney();

  int CollectedMoney() const { return _collectedMoney; }
  int ShownBills() const { return static_cast<int>(_bills.size()); }
  /// Whether the stack notices the player.
  bool IsActive() const { return _isActive; }
  void SetActiveState(bool active) { _isActive = active; }

 private:
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
  void OnUpdate() override;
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
  bool _isActive = true;
  bool _isPlayerInZone = false;
};

}  // namespace paws::clinic
