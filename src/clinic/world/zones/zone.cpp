/*
 * Runs one room from its saved state to its daily work. `Load` restores the numbers, then
 * `Initialise` either opens the content at once or leaves the room closed until a purchase leads
 * through `ActivateWithAnimation` and `Activate` to the same `OpenContent`. An open room lays
 * purchase pads for its closed neighbours, so opening spreads from room to room. Meanwhile
 * characters register themselves in the lists of waiting and table animals and of customers, and
 * the queries near the end search those lists, the tables and the dispensers.
 */
#include "clinic/world/zones/zone.h"

#include <algorithm>

#include "clinic/progression/tutorial/tutorial_controller.h"
#include "clinic/world/animals/animal_behaviour.h"
#include "clinic/world/customers/customer_behaviour.h"
#include "clinic/world/effects/particles_controller.h"
#include "clinic/world/game/save_controller.h"
#include "clinic/world/items/dispenser_building.h"
#include "clinic/world/items/item_controller.h"
#include "clinic/world/level/level_controller.h"
#include "clinic/world/money/money_stack_behaviour.h"
#include "clinic/world/nurses/nurse_behaviour.h"
#include "clinic/world/player/player_behavior.h"
#include "clinic/world/purchase/purchase_area_behaviour.h"
#include "clinic/world/sicknesses/sickness.h"
#include "clinic/world/spawner/animal_spawner.h"
#include "clinic/world/tables/table_behaviour.h"
#include "clinic/world/tables/table_zone_behaviour.h"
#include "clinic/world/visitors/visitor_behaviour.h"
#include "clinic/world/zones/doors.h"
#include "clinic/world/zones/zone_open_animation.h"
#include "platform/content/schema.h"
#include "platform/core/random.h"
#include "platform/navigation/nav_mesh_controller.h"
#include "platform/storage/prefs.h"
#include "shell/scenes/environment_manager.h"

namespace paws::clinic {
namespace {

// Compares the objects' addresses, so two different animals in the same condition are separate
// entries.
template <class T>
void AddOnce(std::vector<Ref<T>>& list, T& entry) {
  if (std::ranges::find(list, &entry, &Ref<T>::Get) == list.end()) list.emplace_back(&entry);
}

template <class T>
void Remove(std::vector<Ref<T>>& list, const T& entry) {
  std::erase_if(list, [&](const T* each) { return each == &entry; });
}

// Null entries count as not free, so the searches that use this pass over them.
bool IsFree(const AnimalBehaviour* animal) { return animal != nullptr && !animal->IsBusy(); }

AnimalBehaviour* FirstFree(const std::vector<Ref<AnimalBehaviour>>& animals) {
  const auto found = std::ranges::find_if(animals, IsFree);
  return found == animals.end() ? nullptr : found->Get();
}

// Gives `None` both for a null animal and for one without an active sickness.
ItemType RequiredItem(const AnimalBehaviour* animal) {
  const Sickness* sickness = animal != nullptr ? animal->ActiveSickness() : nullptr;
  return sickness != nullptr ? sickness->RequiredItem() : ItemType::None;
}

}  // namespace

void ZonePurchaseCase::Describe(Schema<ZonePurchaseCase>& schema) {
  schema.Field("zonePurchaseTransform", &ZonePurchaseCase::zonePurchaseTransform).Required();
  schema.Field("linkedZone", &ZonePurchaseCase::linkedZone).Required();
}

void Zone::Describe(Schema<Zone>& schema) {
  schema.Extends<Purchasable>();
  schema.Field("id", &Zone::_id).AtLeast(0);
  schema.Field("dispensers", &Zone::_dispensers);
  schema.Field("animalSpawner", &Zone::_animalSpawner);
  schema.Field("tableZones", &Zone::_tableZones);
  schema.Field("secretaryBehaviours", &Zone::_secretaryBehaviours);
  schema.Field("nurseIdlePoint", &Zone::_nurseIdlePoint).Required();
  schema.Field("nurseIdleZone", &Zone::_nurseIdleZone).AtLeast(0);
  schema.Field("nurseZoneSettings", &Zone::_nurseZoneSettings);
  schema.Field("physicsDoorBehaviour", &Zone::_physicsDoorBehaviour);
  schema.Field("moneyStackBehaviour", &Zone::_moneyStackBehaviour);
  schema.Field("zonePurchaseCases", &Zone::_zonePurchaseCases);
  // `OnAnimalCured` uses the spawner without testing it, so a room where animals can be treated at
  // tables must have one.
  schema.Check([](const Zone& zone) { return zone._tableZones.empty() || zone._animalSpawner; },
               "a zone with tables needs an animalSpawner");
}

// Only restores data: nothing is spawned or shown until `Initialise`. Rows are matched by id
// rather than by position, so reordering them keeps their saves; a saved row whose id no longer
// exists is ignored, and a row without a save keeps its defaults.
void Zone::Load(const ZoneSave& save) {
  _placedCurrencyAmount = save.placedCurrencyAmount;
  _isOpened = save.isOpened;
  for (const TableZoneSaveData& rowSave : save.tableZones) {
    for (TableZoneBehaviour* row : _tableZones) {
      if (row->TableZoneID() == rowSave.id) row->Load(rowSave);
    }
  }
  if (save.nurseSettings) {
    const int forHire = static_cast<int>(_nurseZoneSettings.nurseSettings.size());
    // Keeps the count within the configured nurses: a save of 5 in a room that offers 3 becomes 3,
    // so `OpenContent` spawns 3.
    _nurseZoneSettings.openedNurses = std::clamp(save.nurseSettings->openedNurses, 0, forHire);
  }
}

ZoneSave Zone::Save() const {
  ZoneSave save{
      _id, _placedCurrencyAmount, _isOpened, {}, NurseSaveData{_nurseZoneSettings.openedNurses}};
  for (const TableZoneBehaviour* row : _tableZones) save.tableZones.push_back(row->Save());
  return save;
}

// The look is set first, from the loaded state and without animation. A room that was saved open
// takes the direct way through `OpenContent`, with no confetti, tutorial call or new save request.
void Zone::Initialise() {
  if (auto* reveal = Get<ZoneOpenAnimation>()) reveal->OnZoneInitialised(*this);
  if (IsAvailable()) {
    OpenContent();
    OfferNeighbours();
  }
  // The room with id 0 needs no unlocking; the others depend on the stored flag.
  SetUnlocked(_id == 0 || Prefs::GetInt(kUnlockKey) == 1);
  shell::EnvironmentManager::Instance().OnMoneyRewardZone1().Add(this, &Zone::MoneyReward);
}

// Shared by rooms that are loaded open and rooms that have just been opened. The callers' checks
// of `IsAvailable` keep it from running twice, which would initialise the furniture again and
// spawn a second set of nurses.
void Zone::OpenContent() {
  for (DispenserBuilding* dispenser : _dispensers) dispenser->Initialise();
  if (_animalSpawner) _animalSpawner->Initialise(*this);
  for (TableZoneBehaviour* row : _tableZones) row->Initialise(*this);
  for (IZoneContent* secretary : _secretaryBehaviours) secretary->Initialise(*this);
  if (_moneyStackBehaviour) _moneyStackBehaviour->Initialise(_id);
  // Spawns directly instead of through `UnlockNurse`, which would raise the count again.
  for (int i = 0; i < _nurseZoneSettings.openedNurses; ++i) SpawnNurse();
  if (_physicsDoorBehaviour) {
    // Deferred because the doors' own `OnCreated` sets them inactive, and would undo a call made
    // before it.
    Tween::After(this, 0, [this] { _physicsDoorBehaviour->SetState(true); });
  }
  // The stored id only rises: opening room 2 after room 3 leaves it at 3.
  if (_id > Prefs::GetInt(kWardKey)) Prefs::SetInt(kWardKey, _id);
}

void Zone::OfferNeighbours() {
  for (const ZonePurchaseCase& neighbour : _zonePurchaseCases) {
    if (neighbour.linkedZone->IsAvailable()) continue;
    neighbour.linkedZone->CreatePurchaseZone(neighbour.zonePurchaseTransform->Position());
  }
}

// A room has one pad at most. When two open rooms both link to this one, the later call disables
// the first pad and lays its own.
void Zone::CreatePurchaseZone(Vec3 position) {
  if (_pad) _pad->Disable();
  _isUnlocked = true;
  _pad = &LevelController::CreatePurchaseZone(position);
  _pad->Initialise(*this, false, false);
}

// The early return makes a repeated completion harmless: no second confetti, save request or
// tutorial step. The tutorial is told last, when the room is open and its pad is gone.
void Zone::OnPurchaseCompleted() {
  if (IsAvailable()) return;
  ActivateWithAnimation();
  ParticlesController::PlayAt(kConfetti, PlayerBehavior::GetBehavior()->Position());
  SaveController::MarkAsSaveIsRequired();
  if (_pad) _pad->Disable();
  _pad = nullptr;
  TutorialController::OnZoneOpened(*this);
}

void Zone::Activate() {
  if (IsAvailable()) return;
  // Set before the content starts, so that anything initialised below already finds the room
  // marked as open.
  _isOpened = true;
  OpenContent();
  if (auto* reveal = Get<ZoneOpenAnimation>()) reveal->OnZoneOpened();
  OfferNeighbours();
}

// Bakes right away instead of waiting for the reveal, which bakes again when its objects have
// reached full size.
void Zone::ActivateWithAnimation() {
  if (IsAvailable()) return;
  Activate();
  NavMeshController::Bake();
}

const NurseSettings* Zone::GetNextNurseSettings() const {
  return _nurseZoneSettings.GetNextNurseSettings();
}

// Takes no payment itself. The count goes up before the spawn, so the next call to
// `GetNextNurseSettings` already points to the following nurse.
void Zone::UnlockNurse() {
  if (GetNextNurseSettings() == nullptr) return;
  ++_nurseZoneSettings.openedNurses;
  SpawnNurse();
  SaveController::MarkAsSaveIsRequired();
  TutorialController::OnNurseHired();
}

void Zone::SpawnNurse() {
  NurseBehaviour& nurse = LevelController::SpawnNurse(GetNurseSpawnPosition());
  nurse.Initialise(*this);
  _activeNurseBehaviours.emplace_back(&nurse);
}

// The zone's `y` is spread along Z: half extents of (2, 3) give offsets from -2 to 2 in X and -3
// to 3 in Z, at the idle point's own height.
Vec3 Zone::GetNurseSpawnPosition() const {
  const float x = Random::Range(-_nurseIdleZone.x, _nurseIdleZone.x);
  const float z = Random::Range(-_nurseIdleZone.y, _nurseIdleZone.y);
  return _nurseIdlePoint->Position() + Vec3(x, 0, z);
}

void Zone::RecalculateNurses() {
  for (NurseBehaviour* nurse : _activeNurseBehaviours) nurse->RecalculateMoveSpeed();
}

void Zone::OnAnimalCured(AnimalBehaviour& animal) {
  VisitorBehaviour& visitor = _animalSpawner->SpawnVisitor();
  visitor.TakeAnimal(animal);
  animal.FollowVisitor();
}

void Zone::OnMoneyAdded(int amount) {
  if (_moneyStackBehaviour) _moneyStackBehaviour->AddMoney(amount);
}

void Zone::MoneyReward(int amount) {
  if (_moneyStackBehaviour) _moneyStackBehaviour->AddPuzzlePay(amount);
}

// Built anew on each call, in the order of rows and of tables within a row. The other table
// queries rest on it, so they share one meaning of "free", and `GetFreeTable` prefers the earliest
// row.
std::vector<TableBehaviour*> Zone::FreeTables() const {
  std::vector<TableBehaviour*> tables;
  for (const TableZoneBehaviour* row : _tableZones) {
    for (TableBehaviour* table : row->TableBehaviours()) {
      if (table->IsOpened() && table->HasFreeSeat()) tables.push_back(table);
    }
  }
  return tables;
}

TableBehaviour* Zone::GetFreeTable() const {
  const std::vector<TableBehaviour*> tables = FreeTables();
  return tables.empty() ? nullptr : tables.front();
}

TableBehaviour* Zone::GetRandomFreeTable() const {
  const std::vector<TableBehaviour*> tables = FreeTables();
  return tables.empty() ? nullptr : Random::Pick(tables);
}

int Zone::GetFreeTablesAmount() const { return static_cast<int>(FreeTables().size()); }

// Counts seats, not tables: two free tables with 1 and 3 seats left give 4 here and 2 from
// `GetFreeTablesAmount`.
int Zone::GetFreeSeatsAmount() const {
  int seats = 0;
  for (const TableBehaviour* table : FreeTables()) seats += table->GetTotalFreeSeats();
  return seats;
}

void Zone::AddWaitingAnimal(AnimalBehaviour& animal) { AddOnce(_waitingAnimals, animal); }
void Zone::RemoveWaitingAnimal(AnimalBehaviour& animal) { Remove(_waitingAnimals, animal); }
void Zone::AddTableAnimal(AnimalBehaviour& animal) { AddOnce(_tableAnimals, animal); }
void Zone::RemoveTableAnimal(AnimalBehaviour& animal) { Remove(_tableAnimals, animal); }
void Zone::AddTableCustomer(CustomerBehaviour& customer) { AddOnce(_tableCustomers, customer); }
void Zone::RemoveTableCustomer(CustomerBehaviour& customer) { Remove(_tableCustomers, customer); }

AnimalBehaviour* Zone::GetFreeWaitingAnimal() const { return FirstFree(_waitingAnimals); }

// Asks only for a free animal at a table. Its sickness is not looked at, so `GetRequiredItem` may
// still answer `None`.
bool Zone::HasRequiredItem() const { return FirstFree(_tableAnimals) != nullptr; }

// Speaks for the first free animal in the list alone; others may need different items.
ItemType Zone::GetRequiredItem() const { return RequiredItem(FirstFree(_tableAnimals)); }

// Goes through the animals in the order they were added, so the earliest with a matching need is
// served first.
AnimalBehaviour* Zone::GetTableAnimalByItem(ItemType type) const {
  for (AnimalBehaviour* animal : _tableAnimals) {
    if (IsFree(animal) && RequiredItem(animal) == type) return animal;
  }
  return nullptr;
}

AnimalBehaviour* Zone::GetSickAnimal() const {
  std::vector<AnimalBehaviour*> animals;
  std::ranges::copy_if(_tableAnimals, std::back_inserter(animals), IsFree);
  return animals.empty() ? nullptr : Random::Pick(animals);
}

// Stock is looked up by item type, not by dispenser, and only after the type and the lock have
// passed. Among several that qualify, the first in the list wins.
DispenserBuilding* Zone::GetDispenser(ItemType type) const {
  for (DispenserBuilding* dispenser : _dispensers) {
    if (dispenser->Type() == type && dispenser->IsUnlocked() &&
        ItemController::GetItem(type)->NoOfItems() > 0) {
      return dispenser;
    }
  }
  return nullptr;
}

}  // namespace paws::clinic
