/*
 * Follows visitors from the gate to the place where they set their animal down and out again,
 * while the tests take the animal early, block the way or choose a bad place. A visitor's object
 * goes inactive at the end and is used again for a later visitor, so nothing of one life may reach
 * into the next.
 */
#include "clinic/world/characters/quiet_clinic.h"

namespace paws::clinic {
namespace {

using AVisitor = QuietClinic;

TEST_F(AVisitor, LeavesWheneverItsAnimalIsTakenAndNeverClaimsItBack) {
  using Moment = std::function<bool(const VisitorBehaviour&, const AnimalBehaviour&)>;
  // Four points of one delivery, each later than the one before. The state already turns to
  // Leaving while the visitor still holds the animal, so the second moment comes before the third.
  const Moment moments[] = {
      [](auto&, auto&) { return true; },                                              // at the gate
      [](auto& visitor, auto&) { return visitor.State() == VisitorState::Leaving; },  // bending
      [](auto& visitor, auto&) { return !visitor.IsAnimalCarrying(); },               // in mid-air
      [](auto&, auto& animal) { return animal.State() == AnimalState::Waiting; }};  // on the floor
  for (const Moment& isTime : moments) {
    const VisitorBehaviour& visitor =
        *Spawner().SpawnVisitorWithRandomAnimal(AnimalType::Dog, SicknessType::Dirt);
    AnimalBehaviour& animal = *visitor.HeldAnimal();
    ASSERT_TRUE(player.WaitFor([&] { return isTime(visitor, animal); }));
    animal.PickAnimal(Vet());

    EXPECT_TRUE(player.WaitFor([&] { return !visitor.Object().ActiveSelf(); }));
    // One more second gives a visitor that still had a claim on the animal the time to take it
    // back.
    player.Wait(1);
    EXPECT_EQ(Spawner().SpawnedVisitorsCount(), 0);
    EXPECT_EQ(animal.State(), AnimalState::Picked);
    EXPECT_TRUE(animal.Object().IsWithin(Vet().Object()));
  }
}

TEST_F(AVisitor, WaitsForAPlayerInItsWayAndThenSetsTheAnimalDownAndLeaves) {
  while (Vet().IsAnimalPickupAllowed()) Patient().PickAnimal(Vet());
  // The player's arms are full now, so standing in the visitor's way cannot take the animal from
  // it.
  const VisitorBehaviour& visitor =
      *Spawner().SpawnVisitorWithRandomAnimal(AnimalType::Dog, SicknessType::Dirt);
  const AnimalBehaviour& animal = *visitor.HeldAnimal();
  const Vec3 away = Vet().Position();
  player.Wait(1);
  Vet().LevelStart(visitor.Position());
  // A nurse in the way is given up on within about this time, but for a player the visitor must
  // still be standing there.
  player.Wait(10);
  EXPECT_LT(glm::distance(visitor.Position(), Vet().Position()), 1);

  Vet().LevelStart(away);
  EXPECT_TRUE(player.WaitFor([&] { return !visitor.Object().ActiveSelf(); }));
  EXPECT_EQ(animal.State(), AnimalState::Waiting);
  EXPECT_TRUE(IsOnReachableFloor(animal));
}

TEST_F(AVisitor, WaitsForANurseInItsWayOnlyAWhile) {
  const VisitorBehaviour& visitor =
      *Spawner().SpawnVisitorWithRandomAnimal(AnimalType::Dog, SicknessType::Dirt);
  const AnimalBehaviour& animal = *visitor.HeldAnimal();
  player.Wait(1);
  // A bare object with the tag and a collider is enough to count as a nurse, and this one will not
  // step aside by itself.
  SceneObject& nurse = SceneObject::Create("IdleNurse");
  nurse.SetTag("Nurse");
  nurse.Add<Collider>().SetRadius(1);
  nurse.GetTransform().SetPosition(visitor.Position());
  player.Wait(1);
  EXPECT_EQ(visitor.State(), VisitorState::Delivering);
  EXPECT_LT(glm::distance(visitor.Position(), nurse.GetTransform().Position()), 1);

  // The nurse has not moved, so the animal can only get to the floor if the visitor stops waiting
  // for her.
  EXPECT_TRUE(player.WaitFor([&] { return animal.State() == AnimalState::Waiting; }, 10));
  EXPECT_TRUE(IsOnReachableFloor(animal));
}

TEST_F(AVisitor, SetsDownOnTheFloorWhenItsPlaceIsInsideATable) {
  // This visitor comes without an animal, so its place can be changed before it sets off. The
  // patient arrives with a visitor of its own and is then handed over to this one.
  VisitorBehaviour& visitor = Spawner().SpawnVisitor();
  AnimalBehaviour& animal = Patient();
  visitor.SetPlacePosition(Table().GetTransform().Position());
  animal.PickAnimal(visitor);
  visitor.StartDelivering();
  ASSERT_TRUE(player.WaitFor([&] { return animal.State() == AnimalState::Waiting; }));
  EXPECT_TRUE(IsOnReachableFloor(animal));
}

TEST_F(AVisitor, DoesNotTurnBackInALaterLifeWhenTheAnimalThatItSetDownIsTaken) {
  const VisitorBehaviour& visitor =
      *Spawner().SpawnVisitorWithRandomAnimal(AnimalType::Dog, SicknessType::Dirt);
  AnimalBehaviour& first = *visitor.HeldAnimal();
  ASSERT_TRUE(player.WaitFor([&] { return !visitor.Object().ActiveSelf(); }));
  // The second patient may be brought by the same visitor object, so the first loop waits until
  // that is inactive again. The second loop spawns visitors until the very same object is handed
  // out, now sent to take the second animal.
  AnimalBehaviour& second = WaitingPatient();
  while (visitor.Object().ActiveSelf()) player.Step();
  while (!visitor.Object().ActiveSelf()) Spawner().SpawnVisitor().TakeAnimal(second);

  // The visitor set this animal down in its earlier life. Its being taken must not disturb the
  // present errand, so the state stays PickingAnimal.
  first.PickAnimal(Vet());
  player.Wait(0.5);
  EXPECT_EQ(visitor.State(), VisitorState::PickingAnimal);
}

}  // namespace
}  // namespace paws::clinic
