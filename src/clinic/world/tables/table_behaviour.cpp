/*
 * Runs one table from sale to use. Initialise either shows an open table or puts up a purchase
 * pad; completing the purchase grows the graphics, bakes the navigation mesh and may set the key
 * to the next room. An open table takes animals into a fixed set of compartments and customers
 * into a list, and reports both to its zone. Seat occupancy is kept apart, in _isSeatOccupied, so
 * placing or removing a customer does not change it here; that is done through MarkSeat.
 */
#include "clinic/world/tables/table_behaviour.h"

#include <algorithm>

#include "clinic/progression/tutorial/tutorial_controller.h"
#include "clinic/world/animals/animal.h"
#include "clinic/world/animals/animal_behaviour.h"
#include "clinic/world/customers/customer_behaviour.h"
#include "clinic/world/effects/particles_controller.h"
#include "clinic/world/level/level_controller.h"
#include "clinic/world/player/player_behavior.h"
#include "clinic/world/purchase/purchase_area_behaviour.h"
#include "clinic/world/zones/zone.h"
#include "platform/content/schema.h"
#include "platform/core/log.h"
#include "platform/navigation/nav_mesh_controller.h"
#include "platform/storage/prefs.h"
#include "shell/audio/audio_manager.h"

namespace paws::clinic {
namespace {

/// Opening this table of the first room lets the player buy the others.
constexpr int kGatewayTable = 8;
constexpr float kGrowSeconds = 0.4F;
constexpr Vec3 kBubbleOffset{0, 5, 2};
/// Bubbles are wider than animals, so they stand this much further apart.
constexpr float kBubbleSpread = 1.35F;

/// Sends a character in an arc to a place, and leaves it there as the place's child.
void HopOnto(Character& character, Transform& place) {
  Transform& transform = character.GetTransform();
  Tween::KillAll(&transform);
  // Taken off its former carrier for the flight, so that the carrier's own movement does not drag
  // it along.
  character.Object().SetParent(&LevelController::PoolHome());
  character.HopTo(place, Vec3(0)).Then(&place, [&transform, &place] {
    transform.Object().SetParent(&place.Object(), false);
    transform.SetLocalPosition(Vec3(0));
    transform.SetLocalRotation(kNoRotation);
    transform.SetLocalScale(1.0F);
  });
}

}  // namespace

void TableBehaviour::Describe(Schema<TableBehaviour>& schema) {
  using Self = TableBehaviour;
  schema.Extends<Purchasable>();
  schema.Field("id", &Self::_id);
  schema.Field("purchaseZonePosition", &Self::_purchaseZonePosition);
  schema.Field("purchaseZoneSize", &Self::_purchaseZoneSize).Required().Positive();
  schema.Field("allowedAnimalTypes", &Self::_allowedAnimalTypes);
  schema.Field("graphicsObject", &Self::_graphicsObject).Required();
  // Held to exactly kCapacity, since a result of CompartmentOf indexes both _animals and this
  // list.
  schema.Field("storageCompartments", &Self::_storageCompartments)
      .Required()
      .AtLeast(kCapacity)
      .AtMost(kCapacity);
  schema.Field("seats", &Self::_seats);
  schema.Field("noOfSeatsInTable", &Self::_noOfSeatsInTable).AtLeast(0).AtMost(kMaxSeats);
  schema.Field("onTableUnlocked", &Self::onTableUnlocked);
  schema.Check(
      [](const Self& table) { return table._noOfSeatsInTable <= std::ssize(table.Seats()); },
      "noOfSeatsInTable is more than there are places to sit");
}

void TableCorralBehaviour::Describe(Schema<TableCorralBehaviour>& schema) {
  schema.Extends<TableBehaviour>();
}

void TableBehaviour::Load(const TableSaveData& save) {
  _placedCurrencyAmount = save.placedCurrencyAmount;
  _isOpened = save.isOpened;
  _isUnlocked = save.isUnlocked;
}

TableSaveData TableBehaviour::Save() const {
  return {_placedCurrencyAmount, _isOpened, _isUnlocked};
}

void TableBehaviour::Initialise(Zone& zone, bool openingAnimation) {
  _zone = &zone;
  _isUnlocked = true;
  _isBusy = false;
  // A table that is open from the start is marked as opened here, so that later code can test this
  // one flag. Save then writes it as opened too.
  _isOpened = IsAvailable();
  Object().SetActive(_isOpened);
  if (!_isOpened) {
    CreatePurchaseZone(openingAnimation);
    return;
  }
  _graphicsObject->SetActive(true);
  _graphicsObject->GetTransform().SetLocalScale(1.0F);
  // The key and the save are written apart, so the key may have been lost.
  UnlockNextRoomIfDue();
}

void TableBehaviour::CreatePurchaseZone(bool animation) {
  // A pad from an earlier Initialise would otherwise stay beside the new one.
  if (_pad) _pad->Disable();
  _pad =
      &LevelController::CreateTablePurchaseZone(GetTransform().Position() + _purchaseZonePosition);
  _pad->TransformInitialise(_purchaseZoneSize);
  _pad->Initialise(*this, !_isUnlocked, false);
  if (animation) {
    _pad->EnableWithAnimation();
  } else {
    _pad->Enable();
  }
}

void TableBehaviour::OnPurchaseCompleted() {
  if (_isOpened) return;
  ActivateWithAnimation();
  RemovePadWithAnimation();
  TutorialController::OnTableUnlocked(*this);
}

void TableBehaviour::ActivateWithAnimation() {
  _isOpened = true;
  SaveController::MarkAsSaveIsRequired();
  Object().SetActive(true);
  _graphicsObject->SetActive(true);
  _graphicsObject->GetTransform().SetLocalScale(0.0F);
  ParticlesController::PlayAt(kConfetti, GetTransform().Position());
  // Baked once the table has its full size, so that the mesh takes in its real outline and not a
  // shrunken one.
  Tween::Scale(&_graphicsObject->GetTransform(), 1.0F, kGrowSeconds)
      .Ease(Easing::BackOut)
      .Then(this, [] { NavMeshController::Bake(); });
  onTableUnlocked.Raise();
  shell::AudioManager::Instance().TableUnlock();
  UnlockNextRoomIfDue();
  TutorialController::ShowRewardPanelSoon();
}

void TableBehaviour::UnlockNextRoomIfDue() const {
  // Writes the same value each time, so running it on every load as well as on purchase changes
  // nothing further. Needs _zone, which Initialise sets.
  if (_zone->ID() == 0 && _id == kGatewayTable) Prefs::SetInt(Zone::kUnlockKey, 1);
}

void TableBehaviour::OnTriggerEnter(Collider& other) {
  PlayerBehavior* player = AsPlayer(other);
  if (player != nullptr && _isUnlocked && _isOpened) PlaceAnimal(*player, true);
}

void TableBehaviour::PlaceAnimal(IAnimalCarrying& carrier, bool byPlayer) {
  const int compartment = CompartmentOf(nullptr);
  if (compartment == kCapacity) return;
  AnimalBehaviour* animal = carrier.GetAnimal(_allowedAnimalTypes);
  if (animal == nullptr) return;

  // Taken from the carrier only once there is both an empty compartment and an allowed animal, so
  // either early return above leaves the animal where it was.
  carrier.RemoveAnimal(*animal);
  _animals.at(compartment) = animal;
  Log::Info("NoOfAnimalsInTable {}", NoOfAnimalsInTable());
  _zone->AddTableAnimal(*animal);
  HopOnto(*animal, *_storageCompartments.at(compartment));
  animal->SetHolder(this);
  animal->OnAnimalPlacedOnTable(*this);
  if (byPlayer) _animalBehaviour = animal;
}

void TableBehaviour::OnAnimalCured(AnimalBehaviour& animal) {
  _isBusy = false;
  const int compartment = CompartmentOf(&animal);
  if (compartment < kCapacity) _animals.at(compartment) = nullptr;
  if (_animalBehaviour == &animal) _animalBehaviour = nullptr;
  _zone->RemoveTableAnimal(animal);
}

// Gives the index of the first match. Passing null finds an empty compartment: with 0 taken and 1
// empty, it gives 1. A result of kCapacity, one past the last compartment, means not found, and
// callers must test for it before indexing.
int TableBehaviour::CompartmentOf(const AnimalBehaviour* animal) const {
  const auto* found = std::ranges::find(_animals, animal, &Ref<AnimalBehaviour>::Get);
  return static_cast<int>(found - _animals.begin());
}

int TableBehaviour::NoOfAnimalsInTable() const {
  return static_cast<int>(std::ranges::count_if(
      _animals, [](const AnimalBehaviour* animal) { return animal != nullptr; }));
}

bool TableBehaviour::IsTableFull() const {
  // The counts are not added: a table that is one short in both animals and customers is not full.
  return NoOfAnimalsInTable() == kCapacity || NoOfCustomersInTable() == kCapacity;
}

Vec3 TableBehaviour::ItemBubblePosition(const AnimalBehaviour& animal) const {
  const int compartment = CompartmentOf(&animal);
  const Vec3 centre = GetTransform().Position();
  if (compartment == kCapacity) return centre + kBubbleOffset;
  // Places the bubble on the animal's side of the table. A compartment 2 units along x from the
  // centre gets a bubble 2.7 along x, plus the common offset of 5 in y and 2 in z. The
  // compartment's own height is ignored.
  Vec3 spread = _storageCompartments.at(compartment)->Position() - centre;
  spread.y = 0;
  return centre + kBubbleOffset + spread * kBubbleSpread;
}

void TableBehaviour::PlaceCustomer(CustomerBehaviour& customer, int seatIndex) {
  if (NoOfCustomersInTable() == kCapacity) return;
  if (std::ranges::count(_customers, &customer, &Ref<CustomerBehaviour>::Get) == 0) {
    _customers.emplace_back(&customer);
  }
  Log::Info("NoOfCustomersInTable {}", NoOfCustomersInTable());
  _zone->AddTableCustomer(customer);
  // The index must name a real seat: the -1 that GetFreeSeatIndex gives for a full table would
  // fail the bounds check of at().
  HopOnto(customer, *Seats().at(seatIndex));
}

void TableBehaviour::RemoveCustomer(CustomerBehaviour& customer) {
  _isBusy = false;
  const auto isLeaving = [&](const CustomerBehaviour* each) { return each == &customer; };
  // Nothing erased means the customer was not at this table, so its parent, scale and movement are
  // left alone.
  if (std::erase_if(_customers, isLeaving) == 0) return;
  // A hop still under way would go on moving a customer who has left the table.
  Tween::KillAll(&customer.GetTransform());
  customer.Object().SetParent(&LevelController::PoolHome());
  customer.GetTransform().SetLocalScale(1.0F);
  _zone->RemoveTableCustomer(customer);
}

const std::vector<Ref<Transform>>& TableBehaviour::Seats() const {
  return _seats.empty() ? _storageCompartments : _seats;
}

int TableBehaviour::GetFreeSeatIndex() const {
  for (int seat = 0; seat < _noOfSeatsInTable; ++seat) {
    if (!_isSeatOccupied.at(seat)) return seat;
  }
  return -1;
}

int TableBehaviour::GetTotalFreeSeats() const {
  // Counting over the whole array works because MarkSeat refuses any index from _noOfSeatsInTable
  // up. Two seats with one occupied leave 1.
  return _noOfSeatsInTable - static_cast<int>(std::ranges::count(_isSeatOccupied, true));
}

void TableBehaviour::MarkSeat(int index, bool occupied) {
  // An index out of range, such as the -1 for no free seat, is ignored.
  if (index >= 0 && index < _noOfSeatsInTable) _isSeatOccupied.at(index) = occupied;
}

}  // namespace paws::clinic
