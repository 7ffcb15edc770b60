/*
 * Takes a single customer from spawning to a seat and out again, checking the bubble, the payment
 * and the free seats on the way. Walking and sitting take simulated time, so the tests wait for a
 * state before they interfere or measure.
 */
#include "clinic/world/characters/quiet_clinic.h"
#include "clinic/world/customers/customer_behaviour.h"
#include "clinic/world/items/item_indicator_behaviour.h"
#include "platform/core/time.h"

namespace paws::clinic {
namespace {

using ACustomer = QuietClinic;

TEST_F(ACustomer, SitsWithABubblePaysOnceAndFreesItsSeat) {
  CustomerBehaviour& customer = *Spawner().SpawnSingleCustomer();
  // The seat is taken at spawning, before the customer has walked to it, which leaves 3 of the 4
  // free.
  EXPECT_EQ(Table().GetTotalFreeSeats(), 3);
  ASSERT_TRUE(player.WaitFor([&] { return customer.State() == CustomerState::Sitting; }));
  const double satDown = Time::Now();
  player.Wait(1.1);
  EXPECT_EQ(CountActive<ElementIndicatorBehaviour>(), 1);
  EXPECT_LT(glm::distance(customer.Position(), Table().SeatPosition(0)), 0.01F);

  ASSERT_TRUE(player.WaitFor([&] { return customer.State() == CustomerState::Leaving; }));
  EXPECT_GE(Time::Now() - satDown, 30);
  // The customer is already leaving, so neither call may pay again or free the seat twice: takings
  // stay at 100 and free seats at 4.
  customer.LeavingCustomer();
  customer.OnCustomerServed();
  EXPECT_EQ(Takings(), 100);
  EXPECT_EQ(Table().GetTotalFreeSeats(), 4);
  EXPECT_EQ(CountActive<ElementIndicatorBehaviour>(), 0);
}

TEST_F(ACustomer, SentAwayInItsFirstSecondGetsNoBubbleAndLeavesWithoutPaying) {
  CustomerBehaviour& customer = *Spawner().SpawnSingleCustomer();
  ASSERT_TRUE(player.WaitFor([&] { return customer.State() == CustomerState::Sitting; }));
  customer.LeavingCustomer();
  // Two seconds would be enough for a bubble still pending from the moment of sitting down to
  // appear.
  player.Wait(2);
  EXPECT_EQ(CountActive<ElementIndicatorBehaviour>(), 0);
  EXPECT_TRUE(player.WaitFor([&] { return !customer.Object().ActiveSelf(); }));
  EXPECT_EQ(Takings(), 0);
}

TEST_F(ACustomer, IsPutAwayOnceSoThatItsNextLifeIsNotCutShort) {
  CustomerBehaviour& customer = *Spawner().SpawnSingleCustomer();
  customer.LeavingCustomer();
  ASSERT_TRUE(player.WaitFor([&] { return !customer.Object().ActiveSelf(); }));
  EXPECT_EQ(Spawner().SpawnedCustomersCount(), 0);

  // Starts a second life on the same object by hand. A put-away left over from the first life
  // would deactivate it on its way to the seat.
  customer.Object().SetActive(true);
  customer.GetTransform().SetLocalScale(1);
  customer.Initialise(Room());
  EXPECT_TRUE(player.WaitFor([&] { return customer.IsSitting(); }));
  EXPECT_TRUE(customer.Object().ActiveSelf());
}

}  // namespace
}  // namespace paws::clinic
