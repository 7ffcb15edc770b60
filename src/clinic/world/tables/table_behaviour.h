#pragma once

#include <array>
#include <vector>

#include "clinic/world/characters/carrying.h"
#include "clinic/world/level/level_save.h"
#include "clinic/world/purchase/purchase_object.h"
#include "platform/content/scene_event.h"
#include "platform/physics/collider.h"

namespace paws::clinic {

class AnimalBehaviour;
class CustomerBehaviour;
class Zone;
enum class AnimalType;

/// A table, on which animals are treated and at which customers sit.
class TableBehaviour : public Purchasable, public IAnimalHolder, public TriggerListener {
 public:
  /// Of animals, and of customers.
  static constexpr int kCapacity = 4;
  static constexpr int kMaxSeats = 8;
  static void Describe(Schema<TableBehaviour>& schema);

  int ID() const { return _id; }
  Zone& GetZone() const { return *_zone; }

  void Load(const TableSaveData& save);
  TableSaveData Save() const;
  /// Shows the table, or its pad, and leaves it unlocked.
  void Initialise(Zone& zone, bool openingAnimation);
  void OnPurchaseCompleted() override;

  /// Takes one animal of an allowed kind from the carrier, if there is room for it.
  void PlaceAnimal(IAnimalCarrying& carrier, bool byPlayer);
  void OnAnimalCured(AnimalBehaviour& animal);
  int NoOfAnimalsInTable() const;
  /// Where the bubble of an animal on this table floats, clear of the others.
  Vec3 ItemBubblePosition(const AnimalBehaviour& animal) const;
  /// The animal that the player placed last, while it lies here.
  AnimalBehaviour* HeldAnimal() const override { return _animalBehaviour; }
  void OnAnimalPicked(AnimalBehaviour& /*animal*/) override {}

  void PlaceCustomer(CustomerBehaviour& customer, int seatIndex);
  void RemoveCustomer(CustomerBehaviour& customer);
  int NoOfCustomersInTable() const { return static_cast<int>(_customers.size()); }

  bool HasFreeSeat() const { return GetFreeSeatIndex() >= 0; }
  /// -1 when every seat is taken.
  int GetFreeSeatIndex() const;
  int GetTotalFreeSeats() const;
  void MarkSeatAsOccupied(int index) { MarkSeat(index, true); }
  void MarkSeatAsFree(int index) { MarkSeat(index, false); }
  Vec3 SeatPosition(int index) const { return Seats().at(index)->Position(); }

  bool IsTableFull() const;
  /// A nurse is on the way with an animal.
  bool IsBusy() const { return _isBusy; }
  void MarkAsBusy() { _isBusy = true; }

  SceneEvent onTableUnlocked;

 private:
  void OnTriggerEnter(Collider& other) override;
  void CreatePurchaseZone(bool animation);
  void ActivateWithAnimation();
  void UnlockNextRoomIfDue() const;
  void MarkSeat(int index, bool occupied);
  /// With null, the first free one; `kCapacity` when there is none.
  int CompartmentOf(const AnimalBehaviour* animal) const;
  const std::vector<Ref<Transform>>& Seats() const;

  int _id = 0;
  Vec3 _purchaseZonePosition{0};
  Vec2 _purchaseZoneSize{0};
  std::vector<AnimalType> _allowedAnimalTypes;
  Ref<SceneObject> _graphicsObject;
  std::vector<Ref<Transform>> _storageCompartments;
  /// Where the customer of each compartment sits, apart from its animal. Optional.
  std::vector<Ref<Transform>> _seats;
  int _noOfSeatsInTable = 0;

  Ref<Zone> _zone;
  /// By compartment.
  std::array<Ref<AnimalBehaviour>, kCapacity> _animals;
  Ref<AnimalBehaviour> _animalBehaviour;
  std::vector<Ref<CustomerBehaviour>> _customers;
  std::array<bool, kMaxSeats> _isSeatOccupied{};
  bool _isBusy = false;
};

/// A table that is dressed as a pen.
class TableCorralBehaviour final : public TableBehaviour {
 public:
  static void Describe(Schema<TableCorralBehaviour>& schema);
};

}  // namespace paws::clinic
