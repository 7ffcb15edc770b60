/*
 * Plays the clinic by choosing errands from the game's state and carrying them out with the
 * joystick and taps. `BuyNext` settles on the cheapest offer, then repeats a cycle of restocking,
 * earning and trying to buy until the purchase succeeds or time runs out. The errands that involve
 * walking go through `Visit`, which steers step by step until a condition on the game's state
 * holds. Both `Visit` and `Tap` clear away panels that get in the way.
 */
#include "support/clinic_keeper.h"

#include <algorithm>
#include <array>
#include <vector>

#include "clinic/progression/pages/ui_controller.h"
#include "clinic/progression/pages/ui_game.h"
#include "clinic/progression/secretary/secretary_rows.h"
#include "clinic/progression/secretary/ui_secretary_window.h"
#include "clinic/progression/upgrades/upgrades_controller.h"
#include "clinic/world/animals/animal_behaviour.h"
#include "clinic/world/items/dispenser_building.h"
#include "clinic/world/items/item_controller.h"
#include "clinic/world/level/level.h"
#include "clinic/world/level/level_controller.h"
#include "clinic/world/money/currencies_controller.h"
#include "clinic/world/money/money_stack_behaviour.h"
#include "clinic/world/player/player_behavior.h"
#include "clinic/world/purchase/purchase_area_behaviour.h"
#include "clinic/world/tables/table_behaviour.h"
#include "clinic/world/tables/table_zone_behaviour.h"
#include "clinic/world/zones/zone.h"
#include "platform/core/time.h"
#include "platform/ui/button.h"

namespace paws::test {
namespace {

using namespace clinic;
using Offer = ClinicKeeper::Offer;

// In seconds of `Time::Now()`: the limit for one offer, the limit for one walk, and the stay at a
// goal that brings no result.
constexpr double kLongestSaving = 15 * 60;
constexpr double kLongestWalk = 40;
constexpr double kLingerSeconds = 1.6;
/// After each errand and each tap.
constexpr double kThinkingSeconds = 0.5;
// Inclusive: a stock of 10 is topped up, one of 11 is not.
constexpr int kLowStock = 10;

struct Medicine {
  ItemType type;
  const char* buyButton;
};
// `Work` and `Restock` go through these in order, so the earlier ones are treated, fetched and
// bought first.
constexpr std::array kMedicines{
    Medicine{ItemType::Soap, "SoapRow/Buy"}, Medicine{ItemType::Injection, "InjectionRow/Buy"},
    Medicine{ItemType::Pill, "PillRow/Buy"}, Medicine{ItemType::Mixtrue, "MixtureRow/Buy"}};

PlayerBehavior& Vet() { return *PlayerBehavior::GetBehavior(); }
int Money() { return CurrenciesController::Get(CurrencyType::Money); }
int Takings(const Zone* room) { return room->MoneyStack()->CollectedMoney(); }
float DistanceTo(const Component* thing) {
  return glm::distance(Vet().Position(), thing->GetTransform().Position());
}

std::vector<Zone*> OpenRooms() {
  std::vector<Zone*> rooms;
  for (Zone* room : LevelController::CurrentLevel()->Zones()) {
    if (room->IsAvailable()) rooms.push_back(room);
  }
  return rooms;
}

// Gathers what can be bought at this moment. Rooms, rows and tables count by their pads, nurses by
// room, and upgrades by their next stage. The pointers refer to live game objects, and the one
// that is set later decides how the offer is bought.
std::vector<Offer> Offers() {
  std::vector<Offer> offers;
  const auto lookAt = [&](Purchasable& purchase, std::string name) {
    // Without a pad, or with a blocked one, the purchase cannot be made yet.
    if (purchase.Pad() == nullptr || purchase.Pad()->IsBlocked()) return;
    offers.push_back({std::move(name), purchase.PriceAmount(), &purchase});
  };
  for (Zone* room : LevelController::CurrentLevel()->Zones()) {
    const std::string prefix = room->Object().Name() + '/';
    lookAt(*room, room->Object().Name());
    for (TableZoneBehaviour* row : room->TableZones()) {
      lookAt(*row, prefix + row->Object().Name());
      for (TableBehaviour* table : row->TableBehaviours()) {
        lookAt(*table, prefix + table->Object().Name());
      }
    }
    // A nurse is hired at the desk inside the room, so the room must be open already.
    if (const NurseSettings* nurse = room->GetNextNurseSettings(); nurse && room->IsAvailable()) {
      offers.push_back({.name = prefix + "Nurse", .price = nurse->price, .nurseFor = room});
    }
  }
  for (BaseUpgrade* upgrade : UpgradesController::ActiveUpgrades()) {
    if (const BaseUpgradeStage* stage = upgrade->NextStage()) {
      offers.push_back({.name = upgrade->Title(), .price = stage->price, .upgrade = upgrade});
    }
  }
  return offers;
}

}  // namespace

std::optional<Offer> ClinicKeeper::BuyNext() {
  const std::vector<Offer> offers = Offers();
  if (offers.empty()) return std::nullopt;
  // The choice is made once and kept while saving up, even if something cheaper turns up
  // meanwhile. Among equal prices the first listed wins.
  const Offer& offer = *std::ranges::min_element(offers, {}, &Offer::price);
  for (const double start = Time::Now(); Time::Now() - start < kLongestSaving;) {
    // Restocking comes before the price check, since it may spend money that was saved for the
    // offer.
    Restock();
    if (Money() < offer.price) {
      Earn(offer.price);
    } else if (offer.onPad != nullptr ? BuyOnPad(*offer.onPad) : BuyAtDesk(offer)) {
      return offer;
    } else {
      Collect(*std::ranges::min(OpenRooms(), {}, DistanceTo));  // to come at it afresh
    }
  }
  throw DriveError(offer.name + " is out of reach");
}

void ClinicKeeper::CollectEverything() {
  for (const Zone* room : OpenRooms()) Collect(*room);
}

void ClinicKeeper::ClosePanels() {
  for (const char* button : {"OutOfStock/Close", "RateUs/Later", "FirstOrderPanel/Refusal"}) {
    while (Target(button).IsReady()) Tap(button);
  }
}

// Takes one step towards the price; `BuyNext` calls again until there is enough. With 50 in hand,
// 30 and 80 lying in two rooms and a price of 120, the sum is 160, so the stack of 80 is collected
// and no patient is treated. If the sum falls short, it works in the last open room, and collects
// there when that comes to nothing. At least one room must be open.
void ClinicKeeper::Earn(int price) {
  const std::vector<Zone*> rooms = OpenRooms();
  int within = Money();
  for (const Zone* room : rooms) within += Takings(room);
  if (within >= price) {
    Collect(*std::ranges::max(rooms, {}, Takings));
  } else if (!Work(*rooms.back())) {
    Collect(*rooms.back());
  }
}

void ClinicKeeper::Collect(const Zone& room) {
  const int before = Money();
  // The visit ends at the first rise in money, or after lingering if none comes, as at an empty
  // stack.
  Visit(room.MoneyStack()->Object(), [before] { return Money() > before; });
}

bool ClinicKeeper::Work(const Zone& room) {
  // With an animal in hand, nothing but animals is dealt with: another patient is added while that
  // is allowed, and otherwise one is put on a table.
  if (Vet().IsAnimalCarrying()) return FetchPatient(room) || PutPatientOnTable(room);
  for (const Medicine& medicine : kMedicines) {
    const AnimalBehaviour* patient = room.GetTableAnimalByItem(medicine.type);
    // Treats only with medicine already in hand; what is lacking is fetched further down.
    if (patient == nullptr || !Vet().HasItem(medicine.type)) continue;
    return Visit(patient->Object(), [patient] { return !patient->AwaitsTreatment(); });
  }
  const int before = Vet().CarryingItemsAmount();
  for (const Medicine& medicine : kMedicines) {
    const DispenserBuilding* dispenser = room.GetDispenser(medicine.type);
    if (dispenser == nullptr || room.GetTableAnimalByItem(medicine.type) == nullptr) continue;
    // Full hands end the round of the dispensers, and what was picked up so far still counts as
    // progress.
    if (!Vet().HasFreeSpace()) break;
    Visit(*dispenser->Object().Find("Front"), [&] { return Vet().HasItem(medicine.type); });
  }
  // Taking a patient also rids the hands of medicine that nobody needs.
  return Vet().CarryingItemsAmount() > before || FetchPatient(room);
}

// Besides this patient being picked, a rise in the number carried also ends the visit, whichever
// animal caused it.
bool ClinicKeeper::FetchPatient(const Zone& room) {
  const AnimalBehaviour* patient = room.GetFreeWaitingAnimal();
  if (patient == nullptr || !Vet().IsAnimalPickupAllowed()) return false;
  const int before = Vet().CarryingAnimalsAmount();
  return Visit(patient->Object(),
               [&] { return patient->IsPicked() || Vet().CarryingAnimalsAmount() > before; });
}

bool ClinicKeeper::PutPatientOnTable(const Zone& room) {
  // A table takes a patient from a player who walks up to it, not from one who stands there.
  constexpr float kBesideTable = 7;
  std::vector<const TableBehaviour*> tables;
  for (const TableZoneBehaviour* row : room.TableZones()) {
    for (const TableBehaviour* table : row->TableBehaviours()) {
      if (table->IsOpened() && table->NoOfAnimalsInTable() < TableBehaviour::kCapacity &&
          DistanceTo(table) > kBesideTable) {
        tables.push_back(table);
      }
    }
  }
  // This is also the case when the free tables are all too near. `Work` then fails, and `Earn`
  // walks to the room's money stack instead.
  if (tables.empty()) return false;
  const int before = Vet().CarryingAnimalsAmount();
  return Visit(std::ranges::min(tables, {}, DistanceTo)->Object(),
               [before] { return Vet().CarryingAnimalsAmount() < before; });
}

void ClinicKeeper::Restock() {
  constexpr int kPackPrice = 200;
  for (const Medicine& medicine : kMedicines) {
    // Money is read afresh for each medicine. With 450 in hand and everything low, two packs at
    // 200 leave 50, and the rest must wait.
    if (ItemController::GetItem(medicine.type)->NoOfItems() > kLowStock || Money() < kPackPrice) {
      continue;
    }
    for (const char* button :
         {"MedicineButton", medicine.buyButton, "BoughtPanel/Done", "MedicineShop/Close"}) {
      Tap(button);
    }
  }
}

bool ClinicKeeper::BuyOnPad(Purchasable& purchase) {
  const PurchaseAreaBehaviour* pad = purchase.Pad();
  SceneObject& button = UIController::GamePage().PurchaseButton().Object();
  // The game page has a single purchase button, so its being active does not tell which pad it is
  // for. Being within 2 units of this pad does.
  const auto isOffered = [&] {
    constexpr float kOnThePad = 2;
    return button.ActiveInHierarchy() && DistanceTo(pad) < kOnThePad;
  };
  if (!Visit(pad->Object(), isOffered)) return false;
  Tap(button);
  _player.Wait(1);  // for what it reveals
  return purchase.IsOpened();
}

// A nurse is hired at the desk of her own room, while an upgrade can be had at the nearest open
// room's desk.
bool ClinicKeeper::BuyAtDesk(const Offer& offer) {
  const Zone* room =
      offer.nurseFor != nullptr ? offer.nurseFor : std::ranges::min(OpenRooms(), {}, DistanceTo);
  const auto& window = UIController::GetPage<UISecretaryWindow>();
  if (!Visit(*room->Object().Find("SecretaryRing"), [&] { return window.IsPageDisplayed(); })) {
    return false;
  }
  const int before = Money();
  if (offer.nurseFor != nullptr) {
    Tap("Nurses/Buy");
  } else {
    Tap("UpgradesTab");
    for (const UpgradeUIPanel* row : window.Object().GetAllInChildren<UpgradeUIPanel>()) {
      if (&row->Upgrade() == offer.upgrade) Tap(*row->Object().Find("Buy"));
    }
  }
  Tap("SecretaryWindow/Close");
  _player.WaitFor([&] { return !window.IsPageDisplayed(); });
  // The purchase is judged by the money alone: 500 before and a price of 300 must leave exactly
  // 200.
  return Money() == before - offer.price;
}

bool ClinicKeeper::Visit(const SceneObject& goal, const std::function<bool()>& isDone) {
  double deadline = Time::Now() + kLongestWalk;
  while (!isDone() && Time::Now() < deadline) {
    const Driver::Steering steering = _player.Steer(goal.GetTransform().Position());
    if (steering == Driver::Steering::NoJoystick) ClosePanels();
    if (steering == Driver::Steering::Arrived) {
      // The first arrival shortens the deadline, and `min` keeps later frames from pushing it
      // back. Arriving at second 10 ends the visit by 11.6, and arriving at 39.5 still ends it at
      // 40.
      deadline = std::min(deadline, Time::Now() + kLingerSeconds);
    }
    _player.Step();
  }
  // Read before the stick is released and the pause runs, so that what happens in the pause does
  // not alter the answer.
  const bool succeeded = isDone();
  _player.ReleaseStick();
  _player.Wait(kThinkingSeconds);
  return succeeded;
}

void ClinicKeeper::Tap(const Target& target) {
  // A target that is not ready within a second may be covered by a panel, so those are closed
  // before the longer wait.
  if (!_player.WaitFor([&] { return target.IsReady(); }, 1)) ClosePanels();
  _player.TapWhenReady(target, 5);
  _player.Wait(kThinkingSeconds);
}

}  // namespace paws::test
