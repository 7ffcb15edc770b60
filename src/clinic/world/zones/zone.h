#pragma once

#include <vector>

#include "clinic/world/items/item.h"
#include "clinic/world/level/level_save.h"
#include "clinic/world/purchase/purchase_object.h"
#include "clinic/world/zones/nurse_settings.h"

namespace paws::clinic {

class AnimalBehaviour;
class AnimalSpawner;
class CustomerBehaviour;
class DispenserBuilding;
class MoneyStackBehaviour;
class NurseBehaviour;
class PhysicsDoorBehaviour;
class TableBehaviour;
class TableZoneBehaviour;
class Zone;

/// A neighbouring room, and where its pad lies once this one is open.
struct ZonePurchaseCase {
  static void Describe(Schema<ZonePurchaseCase>& schema);

  Ref<Transform> zonePurchaseTransform;
  Ref<Zone> linkedZone;
};

/// Furniture that needs to know its room, such as a secretary's desk.
class IZoneContent {
 public:
  /// Called once, when the room opens or is loaded open.
  virtual void Initialise(Zone& zone) = 0;

 protected:
  ~IZoneContent() = default;
};

/// A room of the clinic, and the place where its characters look for their next step.
class Zone final : public Purchasable {
 public:
  /// 1 once rooms after the first may be bought.
  static constexpr std::string_view kUnlockKey = "UnlockZone2";
  /// The id of the furthest room that has been opened.
  static constexpr std::string_view kWardKey = "UnlockWardIndex";
  static void Describe(Schema<Zone>& schema);

  int ID() const { return _id; }
  void SetID(int id) { _id = id; }
  /// Either may be null.
  AnimalSpawner* GetAnimalSpawner() const { return _animalSpawner; }
  MoneyStackBehaviour* MoneyStack() const { return _moneyStackBehaviour; }
  const std::vector<Ref<TableZoneBehaviour>>& TableZones() const { return _tableZones; }
  const std::vector<Ref<DispenserBuilding>>& Dispensers() const { return _dispensers; }

  /// Comes before `Initialise`.
  void Load(const ZoneSave& save);
  ZoneSave Save() const;
  void Initialise();
  void CreatePurchaseZone(Vec3 position);
  void OnPurchaseCompleted() override;
  /// Opens a closed room with its reveal; the second also makes its floor walkable at once.
  void Activate();
  void ActivateWithAnimation();

  const NurseZoneSettings& GetNurseZoneSettings() const { return _nurseZoneSettings; }
  const NurseSettings* GetNextNurseSettings() const;
  const std::vector<Ref<NurseBehaviour>>& Nurses() const { return _activeNurseBehaviours; }
  /// Hires the next nurse; nothing once all are hired.
  void UnlockNurse();
  Vec3 GetNurseSpawnPosition() const;
  void RecalculateNurses();

  /// Sends for a visitor to take the animal home.
  void OnAnimalCured(AnimalBehaviour& animal);
  /// Lays what was earned here on the room's stack.
  void OnMoneyAdded(int amount);
  /// What a puzzle level paid, laid on the stack once the level is written.
  void MoneyReward(int amount);

  // A table is free when it is open and has a free seat.
  bool HasFreeTable() const { return GetFreeTable() != nullptr; }
  TableBehaviour* GetFreeTable() const;
  TableBehaviour* GetRandomFreeTable() const;
  int GetFreeTablesAmount() const;
  int GetFreeSeatsAmount() const;
  std::vector<TableBehaviour*> FreeTables() const;

  // Adding twice, or removing what is not listed, changes nothing.
  void AddWaitingAnimal(AnimalBehaviour& animal);
  void RemoveWaitingAnimal(AnimalBehaviour& animal);
  void AddTableAnimal(AnimalBehaviour& animal);
  void RemoveTableAnimal(AnimalBehaviour& animal);
  void AddTableCustomer(CustomerBehaviour& customer);
  void RemoveTableCustomer(CustomerBehaviour& customer);
  int WaitingAnimalsAmount() const { return static_cast<int>(_waitingAnimals.size()); }
  int TableAnimalsAmount() const { return static_cast<int>(_tableAnimals.size()); }
  int TableCustomersAmount() const { return static_cast<int>(_tableCustomers.size()); }

  // These pass over animals that a nurse has chosen already.
  AnimalBehaviour* GetFreeWaitingAnimal() const;
  bool HasRequiredItem() const;
  ItemType GetRequiredItem() const;
  AnimalBehaviour* GetTableAnimalByItem(ItemType type) const;
  /// One of those on the tables, at random.
  AnimalBehaviour* GetSickAnimal() const;

  /// An unlocked dispenser of an item that is in stock, or null.
  DispenserBuilding* GetDispenser(ItemType type) const;
  bool IsDispenserAllowed(ItemType type) const { return GetDispenser(type) != nullptr; }

 private:
  void OpenContent();
  void OfferNeighbours();
  void SpawnNurse();

  int _id = 0;
  std::vector<Ref<DispenserBuilding>> _dispensers;
  Ref<AnimalSpawner> _animalSpawner;
  std::vector<Ref<TableZoneBehaviour>> _tableZones;
  std::vector<Ref<IZoneContent>> _secretaryBehaviours;
  Ref<Transform> _nurseIdlePoint;
  /// Half the extents, along X and Z, of the area in which nurses idle.
  Vec2 _nurseIdleZone{0};
  NurseZoneSettings _nurseZoneSettings;
  Ref<PhysicsDoorBehaviour> _physicsDoorBehaviour;
  Ref<MoneyStackBehaviour> _moneyStackBehaviour;
  std::vector<ZonePurchaseCase> _zonePurchaseCases;

  std::vector<Ref<AnimalBehaviour>> _waitingAnimals;
  std::vector<Ref<AnimalBehaviour>> _tableAnimals;
  std::vector<Ref<CustomerBehaviour>> _tableCustomers;
  std::vector<Ref<NurseBehaviour>> _activeNurseBehaviours;
};

}  // namespace paws::clinic
