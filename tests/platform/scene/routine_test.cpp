/*
 * Tests routines, coroutines that a component starts and that pause at each wait. The actor's
 * coroutines append to its steps string as they pass each point, so the string shows how far a
 * routine got before it finished, was ended from inside or threw. Nested awaits Interrupted, which
 * calls back into the test between two waits; this lets a test end the whole chain from its inner
 * part.
 */
#include "platform/core/time.h"
#include "support/testing.h"

namespace paws {
namespace {

class Actor final : public Component {
 public:
  Routine Waits(const bool* go) {
    steps += 'a';
    co_await Seconds(1);
    steps += 'b';
    co_await Inner();
    // Holds a pointer, so each check sees the current value; the flag must outlive the routine.
    co_await Until([go] { return *go; });
    steps += 'd';
  }
  Routine Inner() {
    co_await RealSeconds(1);
    steps += 'c';
  }
  Routine Interrupted(Action interruption) {
    co_await NextFrame();
    interruption();
    steps += "finishes this step";
    co_await NextFrame();
    steps += " and goes on";
  }
  Routine Nested(Action interruption) {
    co_await Interrupted(interruption);
    steps += " and returns";
  }

  std::string steps;
};

Actor& MakeActor() { return SceneObject::Create("Actor").Add<Actor>(); }

TEST(Routine, RunsAtOnceAndThenWaitsForEachKindOfThing) {
  Actor& actor = MakeActor();
  bool go = false;
  const RoutineHandle routine = actor.StartRoutine(actor.Waits(&go));
  // Sixty frames make a second: after 59 the routine still waits, and one more lets it pass.
  test::RunFrames(59);
  EXPECT_EQ(actor.steps, "a");
  test::RunFrames();
  EXPECT_EQ(actor.steps, "ab");

  // With game time stopped, RealSeconds still runs out. The routine then stays at Until, since the
  // flag is false.
  Time::SetScale(0);
  test::RunSeconds(2);
  EXPECT_EQ(actor.steps, "abc");
  go = true;
  test::RunFrames();
  EXPECT_EQ(actor.steps, "abcd");
  EXPECT_FALSE(routine.IsRunning());
}

TEST(Routine, EndedFromInsideItStopsAtItsNextWait) {
  const std::vector<std::function<void(Actor&, RoutineHandle)>> endings{
      [](Actor&, RoutineHandle routine) { routine.Stop(); },
      [](Actor& actor, RoutineHandle) { actor.StopAllRoutines(); },
      [](Actor& actor, RoutineHandle) {
        // Switching the object on again within the same step must not revive the routine.
        actor.Object().SetActive(false);
        actor.Object().SetActive(true);
      }};
  for (const auto& end : endings) {
    Actor& actor = MakeActor();
    RoutineHandle routine;
    // The handle is captured by reference: the callback runs a frame later, when the assignment
    // has been made.
    routine = actor.StartRoutine(actor.Nested([&] { end(actor, routine); }));
    test::RunFrames(3);
    // The step under way runs to its end, but neither the rest of Interrupted nor the caller
    // awaiting it continues.
    EXPECT_EQ(actor.steps, "finishes this step");
  }
}

TEST(Routine, MayDestroyItsOwnObject) {
  const Ref<Actor> actor = &MakeActor();
  const RoutineHandle routine =
      actor->StartRoutine(actor->Nested([&] { actor->Object().Destroy(); }));
  test::RunFrames(3);
  EXPECT_FALSE(actor);
  EXPECT_FALSE(routine.IsRunning());
}

TEST(Routine, AnExceptionEndsTheWholeChainAndIsLogged) {
  const test::ExpectExceptions log;
  Actor& actor = MakeActor();
  actor.StartRoutine(actor.Nested([] { throw std::runtime_error("broken"); }));
  test::RunFrames(3);
  // The throw comes before the first append, and it passes through Nested, skipping its append as
  // well.
  EXPECT_EQ(actor.steps, "");
  EXPECT_EQ(log.Count(LogLevel::Exception, "Actor: broken"), 1);
}

}  // namespace
}  // namespace paws
