/*
 * Follows medicine from the dispenser into the player's hands and from the shop back into stock.
 * The fixture boots a running clinic, places the player at the soap dispenser and measures waiting
 * in pickup cycles. Stock is compared in several places at once: the item, its stored key and the
 * texts on screen, which have to agree after each change.
 */
#include "clinic/progression/upgrades/upgrades_controller.h"
#include "clinic/world/items/dispenser_building.h"
#include "clinic/world/items/dispenser_ui.h"
#include "clinic/world/items/item_controller.h"
#include "clinic/world/level/level_controller.h"
#include "clinic/world/running_clinic.h"
#include "clinic/world/zones/zone.h"
#include "platform/storage/prefs.h"
#include "platform/ui/text.h"

namespace paws::clinic {
namespace {

class Medicine : public RunningClinic {
 protected:
  // The duration is read on every call, so the wait follows its current value. Half a cycle ends
  // before a pickup completes.
  void WaitCycles(double cycles) {
    player.Wait(cycles * (LevelController::ItemPickUpDuration() + 0.15));
  }
  static std::string DispenserText() { return Named<Text>("Room1/SoapDispenser/Stock").GetText(); }

  Item& soap = ItemController::RequireItem(ItemType::Soap);
  DispenserBuilding& dispenser = Named<DispenserBuilding>("Room1/SoapDispenser");
  SceneObject& front = Named("Room1/SoapDispenser/Front");
};

TEST_F(Medicine, ADispenserFillsTheHandsOneCycleAtATimeUnlessLeftOrLocked) {
  UpgradesController::GetUpgradeByType(UpgradeType::PlayerStrength)->UpgradeStage();
  StandAt(front);
  WaitCycles(0.5);
  // Leaving halfway must drop the started cycle; the full cycle waited afterwards would otherwise
  // show a missing item.
  StandAside();
  WaitCycles(1);
  dispenser.SetUnlockState(false);
  StandAt(front);
  WaitCycles(2);
  EXPECT_EQ(soap.NoOfItems(), 50);
  EXPECT_FALSE(Named<Zone>("Room1").IsDispenserAllowed(ItemType::Soap));

  // The player already stands there, so unlocking alone has to start the dispensing, without a new
  // entry.
  dispenser.SetUnlockState(true);
  WaitCycles(1);
  EXPECT_EQ(soap.NoOfItems(), 49);
  player.Until("MAX", 10);
  EXPECT_FALSE(Vet().HasFreeSpace());
  EXPECT_LT(soap.NoOfItems(), 49);
  EXPECT_EQ(Prefs::GetInt("Soap"), soap.NoOfItems());
  EXPECT_EQ(DispenserText(), std::to_string(soap.NoOfItems()));
}

TEST_F(Medicine, TheLastOneGoesToOneTakerAndTheShopWarnsOnce) {
  soap.SetNoOfItems(1);
  StandAt(front);
  // Takes the last one while the player's cycle is under way, so that cycle must end empty-handed
  // and not push the stock below 0.
  EXPECT_TRUE(soap.TakeOne());
  WaitCycles(2);
  EXPECT_FALSE(Vet().HasItem(ItemType::Soap));
  EXPECT_EQ(Prefs::GetInt("Soap"), 0);

  player.Until("The soap has run out.", 1);
  player.TapWhenReady("Get more");
  player.Wait(0.5);
  EXPECT_FALSE(Target("SoapRow/Buy").IsReady());
  // Goes past the button, which is not ready, to show that the purchase itself checks the balance
  // too.
  DispenserUI::Instance()->PurchaseSoap(30);
  EXPECT_EQ(soap.NoOfItems(), 0) << "there is no money";
  SetMoney(205);
  player.TapWhenReady("SoapRow/Buy");
  EXPECT_EQ(Money(), 5);
  EXPECT_EQ(Named<Text>("BoughtPanel/NewStock").GetText(), "200");
  EXPECT_EQ(DispenserText(), "200");
  WaitCycles(1);
  EXPECT_TRUE(Vet().HasItem(ItemType::Soap)) << "the player is still waiting there";

  // Running out a second time must not bring the warning back.
  soap.SetNoOfItems(0);
  player.Wait(0.5);
  EXPECT_FALSE(Named("OutOfStock").ActiveSelf());
}

TEST_F(Medicine, AdvertisementsGiveTenOfOneKindOrOfEach) {
  player.TapWhenReady("MedicineButton");
  player.TapWhenReady("PillRow/Watch");
  player.TapWhenReady("AdDone");
  player.TapWhenReady("Good");
  player.TapWhenReady("FreeOfEach");
  player.TapWhenReady("AdDone");
  player.Wait(0.5);
  DispenserUI::Instance()->GetReward(5);

  EXPECT_FALSE(Named("BoughtPanel").ActiveSelf());
  // Stock starts at 50. Pills gain 10 from their own row and 10 from the free round, giving 70;
  // the others gain 10 once. The late GetReward adds nothing.
  for (const auto& [key, stock] :
       {std::pair{"Pill", 70}, {"Soap", 60}, {"Injection", 60}, {"Mixtrue", 60}}) {
    EXPECT_EQ(Prefs::GetInt(key), stock) << key;
  }
  EXPECT_EQ(Named<Text>("PillRow/Stock").GetText(), "70");
}

}  // namespace
}  // namespace paws::clinic
