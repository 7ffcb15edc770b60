/*
 * Tests when scene objects and their components get their callbacks, and how scenes and pools
 * create, keep and give up objects. Where callbacks matter, the objects carry a Probe, which
 * appends each callback to the shared list and then runs the hook a test registered under the same
 * text. The tests run frames by hand and compare the list; TakeCalls empties it as it returns it,
 * so the next expectation covers only what happened since.
 */
#include <map>

#include <fmt/format.h>

#include "platform/animation/tween.h"
#include "platform/content/type_registry.h"
#include "platform/scene/callback_pool.h"
#include "platform/scene/main_loop.h"
#include "platform/scene/object_pool.h"
#include "platform/scene/scenes.h"
#include "support/testing.h"

namespace paws {
namespace {

using testing::ElementsAre;

std::vector<std::string> calls;
std::vector<std::string> TakeCalls() { return std::exchange(calls, {}); }

/// Records its callbacks as "object callback", and runs whatever a test hooks onto one.
class Probe final : public Component {
 public:
  // Shared by all probes and keyed by the recorded text, such as "A update", so a hook can be set
  // before or after its object is built.
  static inline std::map<std::string, Action> hooks;

 private:
  void Record(const char* callback) {
    calls.push_back(Object().Name() + " " + callback);
    // Looking up an unhooked callback inserts an empty Action, which is then skipped. The hook is
    // copied out of the map, so it may change the map while it runs.
    if (const Action hook = hooks[calls.back()]) hook();
  }
  void OnCreated() override { Record("created"); }
  void OnEnabled() override { Record("enabled"); }
  void OnStarted() override { Record("started"); }
  void OnUpdate() override { Record("update"); }
  void OnLateUpdate() override { Record("late"); }
  void OnDisabled() override { Record("disabled"); }
  void OnDestroyed() override { Record("destroyed"); }
  void OnApplicationQuit() override { Record("quit"); }
};

class SceneLife : public testing::Test {
  void SetUp() override { TypeRegistry::Add<Probe>(); }
  // Hooks capture locals of their test by reference, so none may outlast it and be run by a later
  // probe of the same name.
  void TearDown() override { Probe::hooks.clear(); }
};

TEST_F(SceneLife, ASceneIsCreatedInFileOrderThenStartedAndEndsInOrder) {
  Resources::Provide("Scenes/One", R"({"objects": [
    {"name": "A", "Probe": {}, "children": [{"name": "B", "Probe": {}}]},
    {"name": "Never", "active": false, "Probe": {}},
    {"name": "Off", "Probe": {"enabled": false}}]})");
  Scenes::Load("One");
  test::RunFrames();
  // A parent is created and enabled before its child is created. Every start comes before the
  // first update, and every update before the first late update. "Never" is inactive and records
  // nothing; "Off" is only created, because just its component is disabled.
  EXPECT_THAT(TakeCalls(),
              ElementsAre("A created", "A enabled", "B created", "B enabled", "Off created",
                          "A started", "B started", "A update", "B update", "A late", "B late"));

  MainLoop::Quit();
  // The quit callback reaches the disabled component too, but "Off" gets no disabled callback
  // since it was never enabled. Each phase covers all objects before the next one begins.
  EXPECT_THAT(TakeCalls(), ElementsAre("A quit", "B quit", "Off quit", "A disabled", "B disabled",
                                       "A destroyed", "B destroyed", "Off destroyed"));
}

TEST_F(SceneLife, ReactivatingNeitherStartsAgainNorDoublesUpdates) {
  SceneObject& object = test::Build(R"({"name": "A", "Probe": {}})");
  test::RunFrames();
  TakeCalls();

  object.SetActive(false);
  object.SetActive(true);
  test::RunFrames();
  // Enabling comes twice in the object's life but starting once, and a second registration for
  // updates would show here as a repeated "A update".
  EXPECT_THAT(TakeCalls(), ElementsAre("A disabled", "A enabled", "A update", "A late"));
}

TEST_F(SceneLife, DestructionFromInsideCallbacksWaitsForTheEndOfTheFrame) {
  const Ref<SceneObject> a =
      &test::Build(R"({"name": "A", "Probe": {}, "children": [{"name": "Child"}]})");
  const Ref<SceneObject> b = &test::Build(R"({"name": "B", "Probe": {}})");
  const Ref<SceneObject> child = a->Find("Child");
  Ref<SceneObject> latecomer;
  // Destroys a child, then its parent, then the parent again; the repeat must not bring a second
  // "A destroyed".
  Probe::hooks["A update"] = [&] {
    child->Destroy();
    a->Destroy();
    a->Destroy();
  };
  Probe::hooks["A destroyed"] = [&] {
    // Runs while A is already being destroyed: the child it gains now and the other object it
    // condemns must both go in this same frame.
    latecomer = &SceneObject::Create("Latecomer", a);
    b->Destroy();
  };
  TakeCalls();

  test::RunFrames();
  // "B update" and "A late" still come after A asked for its own destruction, which takes effect
  // only once the late updates are done.
  EXPECT_THAT(TakeCalls(),
              ElementsAre("A started", "B started", "A update", "B update", "A late", "B late",
                          "A disabled", "A destroyed", "B disabled", "B destroyed"));
  EXPECT_FALSE(a || b || child || latecomer);
}

TEST_F(SceneLife, AnExceptionIsLoggedWithThePathAndTheFrameGoesOn) {
  const test::ExpectExceptions log;
  test::Build(
      R"({"name": "Top", "children": [{"name": "A", "Probe": {}}, {"name": "B", "Probe": {}}]})");
  Probe::hooks["A update"] = [] { throw std::runtime_error("broken"); };

  test::RunFrames();
  EXPECT_EQ(log.Count(LogLevel::Exception, "Top/A: broken"), 1);
  // B is updated after A, so its entry shows that the exception did not cut the frame short.
  EXPECT_THAT(calls, testing::Contains("B update"));
}

TEST_F(SceneLife, ObjectsGoWithTheirSceneUnlessKept) {
  Resources::Provide("Scenes/Base", R"({"objects": [{"name": "Home"}, {"name": "Kept"}]})");
  Resources::Provide("Scenes/Extra", R"({"objects": []})");
  Scenes::Load("Base");
  Scenes::Load("Extra", LoadMode::Additive);
  test::RunFrames();
  Scenes::SetActive(*Scenes::Find("Extra"));
  // Without a parent an object joins the active scene, here Extra; with a parent, as on the next
  // line, it joins the parent's scene, here Base.
  const Ref<SceneObject> loose = &SceneObject::Create("Loose");
  const Ref<SceneObject> housed = &SceneObject::Create("Housed", Scenes::FindObject("Home"));
  Scenes::FindObject("Kept")->KeepAcrossLoads();

  Scenes::Unload("Extra");
  test::RunFrames();
  EXPECT_FALSE(loose);
  EXPECT_TRUE(housed);
  // Unloading the active scene makes the remaining one active.
  EXPECT_EQ(Scenes::Active().Name(), "Base");

  // Without the additive mode a load replaces what is loaded, so Home goes and takes Housed with
  // it, while Kept stays.
  Scenes::Load("Extra");
  test::RunFrames();
  EXPECT_FALSE(housed);
  EXPECT_NE(Scenes::FindObject("Kept"), nullptr);
}

TEST_F(SceneLife, APoolCreatesBeforeHandingOutAndTakesBackWhatIsDeactivated) {
  SceneObject& home = SceneObject::Create("Home");
  ObjectPool pool(Content::Parse(R"({"name": "A", "Probe": {}})", "test").As<Template>());
  pool.SetHome(home);

  // Asked for an inactive object, the pool still creates it first, so "A created" is recorded
  // without "A enabled".
  SceneObject& first = pool.Get(false);
  EXPECT_THAT(TakeCalls(), ElementsAre("A created"));
  first.SetActive(true);
  EXPECT_NE(&pool.Get(), &first);

  const Tween leftOver = Tween::Scale(&first.GetTransform(), 0.0F, 10);
  // Moves the object away from its home and leaves a tween running on it. Deactivating it is all
  // it takes to return it; the next Get must undo both leftovers.
  first.SetParent(nullptr);
  first.SetActive(false);
  EXPECT_EQ(&pool.Get(), &first);
  EXPECT_EQ(first.Parent(), &home);
  EXPECT_FALSE(leftOver.IsActive());
}

TEST_F(SceneLife, ACallbackPoolKeepsWhatIsReleasedUpToItsMostAndHandsItOutAfresh) {
  int made = 0;
  CallbackPool<Probe> pool(
      {.create = [&]() -> Probe& {
         return SceneObject::Create(fmt::format("P{}", ++made)).Add<Probe>();
       },
       .onGet = [](Probe& probe) { calls.push_back(probe.Object().Name() + " got"); },
       .onRelease =
           [](Probe& probe) {
             calls.push_back(probe.Object().Name() + " released");
             probe.Object().SetActive(false);
           },
       .onDestroy = [](Probe& probe) { probe.Object().Destroy(); }},
      {.collectionCheck = true, .defaultCapacity = 1, .maxSize = 2});

  Probe& first = pool.Get();
  EXPECT_THAT(TakeCalls(), ElementsAre("P1 created", "P1 enabled", "P1 got"));
  Probe& second = pool.Get();
  Probe& third = pool.Get();
  const Tween leftOver = Tween::Scale(&first.GetTransform(), 0.0F, 10);
  pool.Release(first);
  EXPECT_THROW(pool.Release(first), std::logic_error);
  pool.Release(second);
  // Two are kept by now, so the third goes to onDestroy instead, which marks its object for
  // destruction.
  pool.Release(third);
  EXPECT_EQ(pool.CountInactive(), 2);
  EXPECT_TRUE(third.Object().IsAboutToBeDestroyed());
  TakeCalls();

  // The probe released last is handed out first. No "enabled" is recorded, because onRelease
  // deactivated the objects and onGet does not activate them again.
  EXPECT_EQ(&pool.Get(), &second);
  EXPECT_EQ(&pool.Get(), &first);
  EXPECT_FALSE(leftOver.IsActive());
  EXPECT_THAT(TakeCalls(), ElementsAre("P2 got", "P1 got"));

  // One that goes with its scene while kept is passed over.
  pool.Release(first);
  first.Object().Destroy();
  // Destruction waits for the end of a frame, so one step is needed before the kept probe is
  // really gone.
  MainLoop::Step(0);
  EXPECT_EQ(pool.CountInactive(), 0);
  // P1 to P3 were made above and none of them is waiting, so create runs a fourth time.
  EXPECT_EQ(pool.Get().Object().Name(), "P4");

  pool.Release(second);
  pool.Clear();
  EXPECT_EQ(pool.CountInactive(), 0);
  EXPECT_TRUE(second.Object().IsAboutToBeDestroyed());
}

TEST_F(SceneLife, AWeightedPoolPicksInProportion) {
  Resources::Provide("Common", "{}");
  Resources::Provide("Rare", "{}");
  auto pool =
      Content::Parse(R"([{"template": "Common", "weight": 9}, "Rare"])", "test").As<ObjectPool>();
  pool.SetHome(SceneObject::Create("Home"));
  int rare = 0;
  for (int i = 0; i < 1000; ++i) rare += pool.Get(false).Name() == "Rare" ? 1 : 0;
  // A bare name weighs 1, so Rare has 1 chance in 10 and about 100 of 1000 picks. The standard
  // deviation is about 9.5, so a margin of 40 leaves room for chance.
  EXPECT_NEAR(rare, 100, 40);
}

}  // namespace
}  // namespace paws
