/*
 * Checks when a purchase pad offers its table and what a press on the buy button does. The fixture
 * stands the player on pads of the first room and either taps the button as a player would or
 * raises its click directly, which reaches the handler even when no offer is showing. Balance and
 * opened tables are then compared, since a refused purchase must change neither.
 */
#include "clinic/progression/pages/ui_controller.h"
#include "clinic/progression/pages/ui_game.h"
#include "clinic/world/purchase/purchase_area_behaviour.h"
#include "clinic/world/running_clinic.h"
#include "clinic/world/tables/table_behaviour.h"
#include "clinic/world/tables/table_zone_behaviour.h"
#include "clinic/world/zones/zone.h"
#include "platform/ui/button.h"

namespace paws::clinic {
namespace {

class PurchasePads : public RunningClinic {
 protected:
  /// As a press that nothing on the screen prevents.
  static void PressBuy() { UIController::GamePage().PurchaseButton().OnClick().Raise(); }
  static bool IsOffering() { return Target("BuyButton").IsReady(); }

  TableBehaviour& second = Named<TableBehaviour>("Room1/Table2");
  TableBehaviour& third = Named<TableBehaviour>("Room1/Table3");
};

TEST_F(PurchasePads, TakeTheWholePriceOrNothing) {
  // What was put down beforehand does not help a player who is one short of the price.
  second.PlaceCurrency(15);
  SetMoney(second.PriceAmount() - 1);
  StandAt(second.Object());
  player.TapWhenReady("BuyButton", 1);
  player.Until("Not enough cash", 1);
  EXPECT_FALSE(second.IsOpened());
  EXPECT_EQ(Money(), second.PriceAmount() - 1);

  SetMoney(second.PriceAmount());
  StandAside();
  StandAt(second.Object());
  player.TapWhenReady("BuyButton", 1);
  EXPECT_TRUE(second.IsOpened());
  EXPECT_EQ(Money(), 0);
}

TEST_F(PurchasePads, APressActsOnlyOnThePadUnderThePlayer) {
  SetMoney(10'000);
  StandAt(second.Object());
  StandAside();
  PressBuy();
  EXPECT_EQ(Money(), 10'000);

  // Two pads in one place: the one entered last is served, and leaving the other changes nothing.
  StandAt(second.Object());
  // Moved here after the player entered the second pad, so the third counts as entered last.
  third.Pad()->GetTransform().SetPosition(second.GetTransform().Position());
  player.Wait(0.1);
  // Disabling a pad under the player acts as leaving it, and the third pad's offer must survive
  // that.
  second.Pad()->Disable();
  player.Wait(0.5);
  EXPECT_TRUE(IsOffering());
  PressBuy();
  // The second press comes when the third table is already sold; it must neither charge again nor
  // fall back to the second table.
  PressBuy();
  EXPECT_FALSE(second.IsOpened());
  EXPECT_TRUE(third.IsOpened());
  EXPECT_EQ(Money(), 10'000 - third.PriceAmount());
}

TEST_F(PurchasePads, ALockedPadOffersNothingUntilItIsUnlockedAndPassersByChangeNothing) {
  second.Lock();
  StandAt(second.Object());
  player.Wait(0.5);
  EXPECT_FALSE(IsOffering());
  // The player has not moved, so unlocking has to bring up the offer by itself.
  second.Unlock();
  player.Wait(0.5);
  EXPECT_TRUE(IsOffering());

  SceneObject& visitor = test::Build(R"({"tag": "Visitor", "Collider": {"radius": 1}})");
  visitor.GetTransform().SetPosition(second.GetTransform().Position());
  player.Wait(0.1);
  // Destroying the visitor on the pad ends its contact, which must not be taken for the player
  // leaving.
  visitor.Destroy();
  player.Wait(0.5);
  EXPECT_TRUE(IsOffering());
}

}  // namespace
}  // namespace paws::clinic
