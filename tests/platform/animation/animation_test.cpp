/*
 * Runs tweens, curves and animators frame by frame and compares positions, states and events with
 * values worked out by hand. Scenes and controllers are built from JSON text, then
 * test::RunSeconds advances time while the test changes parameters in between. Transforms show the
 * resulting pose; callbacks append to strings or lists, which also fixes their order.
 */
#include "platform/animation/animator.h"
#include "platform/animation/tween.h"
#include "platform/content/readers.h"
#include "platform/content/type_registry.h"
#include "platform/core/time.h"
#include "support/testing.h"

namespace paws {
namespace {

TEST(Tween, OutlivesDeactivationButNotDestructionAndKeepsToItsClock) {
  SceneObject& hidden = SceneObject::Create("Hidden");
  SceneObject& doomed = SceneObject::Create("Doomed");
  std::string ended;
  Tween::Move(&hidden.GetTransform(), {10, 0, 0}, 1).Delay(0.5F).Then([&] { ended += "moved "; });
  Tween::After(&hidden, 1, [&] { ended += "real "; }).RealTime();
  Tween::After(&doomed, 0.5F, [&] { ended += "doomed "; });
  hidden.SetActive(false);
  doomed.Destroy();

  // At half speed 2 real seconds are 1 scaled second: after the delay of 0.5 the move is halfway,
  // at 5. One more real second completes it. The real-time callback is due after 1 real second and
  // so comes first, and the destroyed object's callback is dropped.
  Time::SetScale(0.5F);
  test::RunSeconds(2);
  EXPECT_NEAR(hidden.GetTransform().Position().x, 5, 1e-3);
  test::RunSeconds(1);
  EXPECT_EQ(hidden.GetTransform().Position().x, 10);
  EXPECT_EQ(ended, "real moved ");
}

TEST(Tween, AJumpArcsToAMovingGoalAndEndsWhereThatWasLastSeen) {
  Transform& ball = SceneObject::Create("Ball").GetTransform();
  SceneObject& goal = SceneObject::Create("Goal");
  Tween::JumpTo(&ball, &goal.GetTransform(), {0, 0, 1}, 3, 1);
  // The goal moves after the jump has begun, so the target must be followed, not stored at the
  // start. Halfway to (8, 0, 1) is (4, 0, 0.5), and the arc adds its full height of 3 there.
  goal.GetTransform().SetPosition({8, 0, 0});
  test::RunSeconds(0.5);
  EXPECT_LT(glm::distance(ball.Position(), Vec3(4, 3, 0.5F)), 1e-3F);

  goal.Destroy();
  test::RunSeconds(0.5);
  EXPECT_EQ(ball.Position(), Vec3(8, 0, 1));
}

TEST(Curve, PassesThroughItsKeysWithoutOvershootingAPeak) {
  const auto curve = Content::Parse("[[0, 0], [0.25, 2], [1, 1]]", "test").As<Curve>();
  // Outside its keys the curve holds the nearest end value: -1 gives the first, 9 the last.
  EXPECT_EQ(curve.Evaluate(-1), 0);
  EXPECT_EQ(curve.Evaluate(0.25F), 2);
  EXPECT_EQ(curve.Evaluate(9), 1);
  // A smooth curve through these keys could swell above the middle one; the samples must stay at
  // or below its 2.
  for (int step = 0; step < 100; ++step)
    EXPECT_LE(curve.Evaluate(static_cast<float>(step) / 100), 2);
  // With two keys the curve is straight: a quarter of the way from 0 to 4 is 1.
  EXPECT_FLOAT_EQ(Content::Parse("[[0, 0], [2, 4]]", "test").As<Curve>().Evaluate(0.5F), 1);
}

class Puppet : public testing::Test {
 protected:
  // Idle has no track for the arm, so it shows the rest pose at (0, 0, 1). The Hands layer starts
  // with weight 0 and has no effect until a test raises it.
  SceneObject& _body = test::Build(R"({"Animator": {"controller": {
    "parameters": {"Run": false, "Wave": "trigger"},
    "clips": {
      "Idle": {"length": 1},
      "Run": {"length": 1, "loop": true, "events": [[0.5, "Step"]],
              "tracks": {"Arm": {"position": [[0, [4, 0, 0]]]}}},
      "Wave": {"length": 1, "events": [[0.8, "Waved"]]},
      "Carry": {"length": 1, "tracks": {"Arm": {"position": [[0, [0, 2, 0]]]}}}},
    "layers": [
      {"states": {"Idle": {}, "Run": {}, "Wave": {}},
       "transitions": [{"to": "Wave", "when": ["Wave"]}, {"to": "Run", "when": ["Run"], "blend": 0.5},
                       {"from": "Run", "to": "Idle", "when": ["!Run"]}, {"from": "Wave", "to": "Idle"}]},
      {"name": "Hands", "weight": 0, "states": {"Carry": {}}}]}},
    "children": [{"name": "Arm", "position": [0, 0, 1]}]})");
  Animator& _animator = _body.Require<Animator>();

  float ArmFrom(Vec3 position) const {
    return glm::distance(_body.Child(0).GetTransform().Position(), position);
  }
};

TEST_F(Puppet, BlendsStatesAndLayersOverTheRestPoseAndReturnsToIt) {
  _animator.SetBool("Run", true);
  test::RunSeconds(0.25);
  // A quarter second is half of the 0.5 blend, so half of Run's (4, 0, 0) is added to the rest
  // position. The z of 1 survives because tracks are offsets from rest.
  EXPECT_LT(ArmFrom({2, 0, 1}), 1e-3F);

  _animator.SetLayerWeight(_animator.LayerIndex("Hands"), 0.5F);
  test::RunSeconds(1);
  // Run alone would put the arm at (4, 0, 1) and Carry at (0, 2, 1). Weight 0.5 lands midway
  // between them, as the layer replaces the pose below it in proportion and does not add to it.
  EXPECT_LT(ArmFrom({2, 1, 1}), 1e-3F);

  _body.SetActive(false);
  _body.SetActive(true);
  test::RunFrames();
  EXPECT_EQ(_animator.CurrentState().name, "Idle");
  // The layer weight has gone back to 0 as well, since Carry at 0.5 would hold the arm at y = 1.
  EXPECT_EQ(ArmFrom({0, 0, 1}), 0);
}

TEST_F(Puppet, ATriggeredClipPlaysThroughItsEventsAndALoopRepeatsThem) {
  std::vector<std::string> events;
  _animator.onClipEvent.Add([&](std::string_view name) { events.emplace_back(name); });
  _animator.SetTrigger("Wave");
  test::RunFrames();
  // Run is set while Wave is playing, yet Waved at 0.8 seconds must still arrive. Run then starts
  // after about 1 second, so its Step comes near 1.5 and 2.5, and a third would fall past the end.
  _animator.SetBool("Run", true);
  test::RunSeconds(3);

  EXPECT_THAT(events, testing::ElementsAre("Waved", "Step", "Step"));
}

/// Writes down the callbacks of the states that list it, with their normalised times.
class Diary final : public StateMachineBehaviour {
 public:
  static void Describe(Schema<Diary>& /*schema*/) {}

  // Static because the animator creates the behaviour from its type name and the test holds no
  // instance. The values outlive a test, so another one using this class would have to clear them
  // first.
  static inline std::vector<std::string> lines;
  static inline float lastUpdate = -1;

 private:
  void OnStateEnter(Animator& /*animator*/, const AnimatorStateInfo& state) override {
    lines.push_back(fmt::format("enter {} {:.2f}", state.name, state.normalizedTime));
  }
  void OnStateUpdate(Animator& /*animator*/, const AnimatorStateInfo& state) override {
    lastUpdate = state.normalizedTime;
  }
  void OnStateExit(Animator& /*animator*/, const AnimatorStateInfo& state) override {
    lines.push_back(fmt::format("exit {} {:.1f}", state.name, state.normalizedTime));
  }
};

TEST(AnimatorStates, CallBackOnEnteringUpdatingAndLeavingAtThePaceThatAFloatSets) {
  // The type has to be registered before the scene is built, as the controller's JSON refers to it
  // by name.
  TypeRegistry::Add<Diary>();
  auto& animator = test::Build(R"({"Animator": {"controller": {
    "parameters": {"Pace": 1.0},
    "clips": {"Idle": {"length": 1, "loop": true}, "Walk": {"length": 2}},
    "layers": [{"states": {"Idle": {}, "Walk": {"speedParameter": ["Pace"], "behaviours": [{"type": "Diary"}]}},
                "transitions": [{"from": "Idle", "to": "Walk", "when": ["Pace > 1.5"]},
                                {"from": "Walk", "to": "Idle"}]}]}}})")
                       .Require<Animator>();
  test::RunSeconds(0.5);
  EXPECT_EQ(animator.CurrentState().name, "Idle");
  EXPECT_THAT(Diary::lines, testing::IsEmpty());

  animator.SetFloat("Pace", 2);
  test::RunSeconds(0.5);
  EXPECT_EQ(animator.CurrentState().name, "Walk");
  // Walk lasts 2 seconds, or 1 at pace 2, so half a second is half the clip. The tolerance leaves
  // room for the frame in which the state changes.
  EXPECT_NEAR(animator.CurrentState().normalizedTime, 0.5, 0.02) << "two seconds at twice the pace";
  EXPECT_FLOAT_EQ(Diary::lastUpdate, animator.CurrentState().normalizedTime);

  // The remaining half now takes a full second: 0.9 stays within it and a further 0.2 passes the
  // end. The lower pace also keeps Idle from going straight back to Walk, which needs more than
  // 1.5.
  animator.SetFloat("Pace", 1);
  test::RunSeconds(0.9);
  EXPECT_EQ(animator.CurrentState().name, "Walk");
  test::RunSeconds(0.2);
  EXPECT_EQ(animator.CurrentState().name, "Idle");
  EXPECT_THAT(Diary::lines, testing::ElementsAre("enter Walk 0.00", "exit Walk 1.0"));
}

}  // namespace
}  // namespace paws
