/*
 * Moves colliders, hinged leaves and spinning bodies about and checks what they report or where
 * they come to rest. Trigger tests attach a listener that writes "+Tag" on enter and "-Tag" on
 * exit, so one list shows both the number and the order of events. Contacts are found as frames
 * run, so a change to the scene is followed by frames before the list is read.
 */
#include <cmath>

#include "platform/content/resources.h"
#include "platform/physics/collider.h"
#include "platform/physics/hinged_leaf.h"
#include "platform/physics/spin_body.h"
#include "platform/scene/main_loop.h"
#include "platform/scene/object_pool.h"
#include "support/testing.h"

namespace paws {
namespace {

using test::Build;
using test::RunFrames;
using test::RunSeconds;
using testing::ElementsAre;
using testing::IsEmpty;

// Both shapes sit at the origin by default and so overlap: a circle of radius 1 inside a box that
// reaches 2 to each side.
constexpr std::string_view kBody = R"({"tag": "Body", "Collider": {"radius": 1}})";
constexpr std::string_view kVolume =
    R"({"tag": "Volume", "Collider": {"isTrigger": true, "size": 4}})";

using Lines = std::vector<std::string>;

// Writes into a list owned by the test, which must therefore outlive the component. Two listeners
// may share a list when it does not matter who heard the event.
class Ear final : public Component, public TriggerListener {
 public:
  explicit Ear(Lines& heard) : _heard(heard) {}
  Action onEnter;

 private:
  void OnTriggerEnter(Collider& other) override {
    // Noted before onEnter runs, since that action may switch off the volume and cause an exit,
    // which must come second in the list.
    _heard.push_back("+" + other.Object().Tag());
    if (onEnter) onEnter();
  }
  void OnTriggerExit(Collider& other) override { _heard.push_back("-" + other.Object().Tag()); }

  Lines& _heard;
};

struct Parting {
  const char* name;
  void (*part)(SceneObject& body, SceneObject& volume);
};

class TriggerParting : public testing::TestWithParam<Parting> {};

// Runs once for each way of parting in the table below. The body is built long before the volume,
// so a contact must be found even when the body has not moved for a while.
TEST_P(TriggerParting, BothSidesHearOneEnterAndOneExit) {
  Lines byBody;
  Lines byVolume;
  SceneObject& body = Build(kBody);
  body.Add<Ear>(byBody);
  RunSeconds(2);  // long enough for the body to fall asleep
  SceneObject& volume = Build(kVolume);
  volume.Add<Ear>(byVolume);
  RunSeconds(2);
  EXPECT_THAT(byBody, ElementsAre("+Volume"));

  GetParam().part(body, volume);
  RunSeconds(1);
  // The exit must reach both sides even if one of them was disabled or destroyed, and its tag must
  // still be readable then.
  EXPECT_THAT(byBody, ElementsAre("+Volume", "-Volume"));
  EXPECT_THAT(byVolume, ElementsAre("+Body", "-Body"));
}

using O = SceneObject&;
// The body that walks out stops at 3.2: the volume's side at 2 plus the radius of 1 makes 3, so a
// gap of 0.2 remains. The last argument names each case after its entry.
INSTANTIATE_TEST_SUITE_P(
    Physics, TriggerParting,
    testing::Values(Parting{"BodyWalksOut",
                            [](O body, O) {
                              body.GetTransform().SetPosition({3.2F, 0, 0});
                            }},
                    Parting{"VolumeMovesOff",
                            [](O, O volume) {
                              volume.GetTransform().SetPosition({0, 0, 9});
                            }},
                    Parting{"BodyDeactivated", [](O body, O) { body.SetActive(false); }},
                    Parting{"BodyDisabled",
                            [](O body, O) { body.Require<Collider>().SetEnabled(false); }},
                    Parting{"VolumeDisabled",
                            [](O, O volume) { volume.Require<Collider>().SetEnabled(false); }},
                    Parting{"BodyDestroyed", [](O body, O) { body.Destroy(); }},
                    Parting{"VolumeDestroyed", [](O, O volume) { volume.Destroy(); }}),
    [](const auto& test) { return test.param.name; });

TEST(Triggers, APooledBodyThatIsReusedWithinAFrameLeavesAndEntersAgain) {
  Resources::Provide("Body", kBody);
  ObjectPool pool(Template::Load("Body"));
  pool.SetHome(SceneObject::Create("Home"));
  Lines heard;
  Build(kVolume).Add<Ear>(heard);
  SceneObject& body = pool.Get();
  RunFrames(3);
  // No frame runs between the switching off and the next Get, so the body looks as if it had been
  // there throughout. The volume must still hear it leave and enter again.
  body.SetActive(false);
  ASSERT_EQ(&pool.Get(), &body);
  RunFrames(3);
  EXPECT_THAT(heard, ElementsAre("+Body", "-Body", "+Body"));
}

TEST(Triggers, AVolumeThatVanishesOnEnterOwesNoExitToThoseWhoNeverHeardOfIt) {
  Lines byBody;
  Lines byVolume;
  SceneObject& volume = Build(kVolume);
  // The first enter switches the volume off while a second body is waiting to be reported. That
  // body was not announced, so it must cause no exit either.
  volume.Add<Ear>(byVolume).onEnter = [&volume] { volume.SetActive(false); };
  Build(kBody).Add<Ear>(byBody);
  Build(kBody);
  RunFrames(5);
  EXPECT_THAT(byVolume, ElementsAre("+Body", "-Body"));
  // Which of the two bodies is met first is left open. The one with the listener hears either both
  // events or none.
  EXPECT_THAT(byBody, testing::AnyOf(IsEmpty(), ElementsAre("+Volume", "-Volume")));
}

TEST(Triggers, LikeDoesNotMeetLikeAndNobodyMeetsTheirOwnVolume) {
  Lines heard;
  // The child's volume reports to its parent, whose own collider lies within it. At x = 50 this
  // pair is far from the two volumes at the origin, which overlap each other.
  Build(R"({"Collider": {"radius": 1}, "position": [50, 0, 0],
            "children": [{"Collider": {"isTrigger": true, "radius": 3, "reportsTo": ".."}}]})")
      .Add<Ear>(heard);
  Build(kVolume).Add<Ear>(heard);
  Build(kVolume);
  RunFrames(5);
  EXPECT_THAT(heard, IsEmpty());

  // Placed before a frame runs, so the volumes at the origin do not meet it. The list then has one
  // entry, from the parent to which the volume reports.
  Build(kBody).GetTransform().SetPosition({51, 0, 0});
  RunFrames(5);
  EXPECT_THAT(heard, ElementsAre("+Body"));
}

TEST(Triggers, ABoxWithRoundCornersIsMetAlongItsSidesAndRoundItsCorners) {
  Lines heard;
  Build(R"({"Collider": {"isTrigger": true, "size": [6, 4], "corner": 2}})").Add<Ear>(heard);
  // The top right corner is round about (1, 0); the body's radius is 1.
  const Vec2 corner(1, 0);
  // Along the diagonal the limit is the corner radius 2 plus the body radius 1, which is 3: 2.8
  // meets, 3.2 does not. Along the sides the limits are 3 + 1 = 4 and 2 + 1 = 3.
  const Vec2 outwards = glm::normalize(Vec2(1));
  struct Case {
    Vec2 at;
    bool meets;
  };
  for (const auto& [at, meets] :
       {Case{{3.9F, 0}, true}, Case{{4.1F, 0}, false}, Case{{0, 2.9F}, true},
        Case{{0, 3.1F}, false}, Case{corner + outwards * 2.8F, true},
        // Well inside the corner of a sharp box.
        Case{corner + outwards * 3.2F, false}}) {
    heard.clear();
    SceneObject& body = Build(kBody);
    body.GetTransform().SetPosition({at.x, 0, at.y});
    RunFrames(2);
    EXPECT_EQ(heard, meets ? Lines{"+Body"} : Lines{}) << at.x << "," << at.y;
    body.Destroy();
    // Lets the exit be reported now, so that it does not turn up in the list of the next case.
    RunFrames();
  }
}

TEST(HingedLeaf, SwingsAheadOfABodyAndSpringsBackUnlessKinematic) {
  // The body passes from either side; multiplying by way makes the direction of its walk positive
  // in both cases.
  for (const auto& [isKinematic, way] : {std::pair{false, 1.0F}, {false, -1.0F}, {true, 1.0F}}) {
    SceneObject& leaf =
        Build(R"({"HingedLeaf": {}, "Collider": {"size": [4, 0.4], "center": [2, 0]}})");
    leaf.Require<HingedLeaf>().SetKinematic(isKinematic);
    const auto tip = [&leaf] { return leaf.GetTransform().TransformPoint({4, 0, 0}); };
    SceneObject& body = Build(kBody);
    float furthest = 0;
    for (float z = -4; z < 8; z += 0.15F) {
      body.GetTransform().SetPosition({2.5F, 0, z * way});
      RunFrames();
      furthest = std::max(furthest, tip().z * way);
    }
    // The tip is 4 from the hinge, so a z beyond 3 means that the leaf was pushed well open. A
    // kinematic leaf stays put while the body passes through.
    EXPECT_EQ(furthest > 3, !isKinematic) << furthest;
    RunSeconds(4);
    EXPECT_NEAR(tip().z, 0, 0.1);
    leaf.Destroy();
    body.Destroy();
    RunFrames();
  }
}

TEST(SpinBody, KeepsTheSpeedThatATorqueGaveItThroughAStall) {
  SceneObject& wheel = Build(R"({"SpinBody": {"inertia": 2}})");
  auto& body = wheel.Require<SpinBody>();
  body.AddTorque(2000);
  MainLoop::Step(0.25);
  // Torque 2000 over inertia 2 is 1000 radians per second squared. A speed of 20 means that it
  // acted for 0.02 seconds, not for the whole stall of 0.25.
  EXPECT_NEAR(body.AngularVelocity(), glm::degrees(20.0F), 0.1);
  // The turn does cover the whole stall: 20 radians per second for 0.25 seconds is 5 radians,
  // about 286 degrees.
  EXPECT_NEAR(wheel.GetTransform().LocalEuler().z, glm::degrees(5.0F), 0.5);

  body.SetAngularVelocity(0);
  RunSeconds(1);
  // The torque was used up in the first step, so a body set to speed 0 stays where it is.
  EXPECT_NEAR(wheel.GetTransform().LocalEuler().z, glm::degrees(5.0F), 0.5);
}

}  // namespace
}  // namespace paws
