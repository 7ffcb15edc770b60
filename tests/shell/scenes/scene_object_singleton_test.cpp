/*
 * Checks which EnvironmentManager remains the singleton when a later scene brings another, and
 * when one is asked for before it has run its own check.
 */
#include "shell/scenes/scene_object_singleton.h"

#include "platform/content/resources.h"
#include "shell/scenes/environment_manager.h"
#include "support/testing.h"

namespace paws::shell {
namespace {

/// Asks for the singleton as it is created.
class EarlyCaller final : public Component {
  void OnCreated() override { EnvironmentManager::Instance(); }
};

TEST(SceneObjectSingletonTest, TheFirstSurvivesLoadsAndALaterOneGoes) {
  const Ref<EnvironmentManager> first = &EnvironmentManager::Instance();
  Resources::Provide("Scenes/Next", R"({"objects": [{"name": "Late", "EnvironmentManager": {}}]})");
  Scenes::Load("Next");
  test::RunFrames(2);
  EXPECT_EQ(Scenes::FindObject("Late"), nullptr);
  EXPECT_EQ(&EnvironmentManager::Instance(), first.Get());
}

TEST(SceneObjectSingletonTest, OneThatIsFoundBeforeItsOwnCheckKeepsItself) {
  SceneObject& object = SceneObject::Create("Both");
  // Kept inactive until both components are added, so that EarlyCaller, added first, asks for the
  // instance before the manager's own check.
  object.SetActive(false);
  object.Add<EarlyCaller>();
  const Ref<EnvironmentManager> manager = &object.Add<EnvironmentManager>();
  object.SetActive(true);
  test::RunFrames(2);
  // The Ref tests false if the manager took itself for a duplicate and was destroyed, so this must
  // precede the dereference below.
  ASSERT_TRUE(manager);
  EXPECT_EQ(&EnvironmentManager::Instance(), manager.Get());
  EXPECT_EQ(&manager->Object().GetScene(), &Scenes::Persistent());
}

}  // namespace
}  // namespace paws::shell
