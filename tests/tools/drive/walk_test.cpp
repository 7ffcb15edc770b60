/*
 * Drives one game through walks that must fail, each with its own message, and then through one
 * that must arrive. Fault turns the DriveError of a failed walk into text, so both outcomes can be
 * compared as strings.
 */
#include "drive/clinic_shortcuts.h"
#include "drive/driver.h"
#include "platform/navigation/nav_mesh_controller.h"
#include "platform/scene/scenes.h"
#include "support/installation.h"

namespace paws {
namespace {

using testing::HasSubstr;

/// Why a walk failed, or "arrived".
std::string Fault(const std::function<void()>& walk) {
  try {
    walk();
  } catch (const DriveError& error) {
    return error.what();
  }
  return "arrived";
}

TEST(Walk, ReachesATablesEdgeOrSaysWhyItCannot) {
  test::Installation game;
  Driver player(game.options);
  SkipTutorials();
  player.TapWhenReady("Play");
  // This has to come before the tap on "TapToPlay" and the wait for the mesh, since it expects the
  // walk to be refused for want of one.
  EXPECT_THAT(Fault([&] { player.Walk(Vec2(0, 0), 1); }), HasSubstr("no navigation mesh"));
  player.TapWhenReady("TapToPlay");
  ASSERT_TRUE(player.WaitFor(NavMeshController::IsReady));

  EXPECT_THAT(Fault([&] { player.Walk("Nowhere"); }), HasSubstr("no object \"Nowhere\""));
  EXPECT_THAT(Fault([&] { player.Walk("Room3/Table18", 1); }), HasSubstr("no way leads there"));
  EXPECT_THAT(Fault([&] { player.Walk("Room1/MoneyStack", 0.2); }),
              HasSubstr("the way is too long"));

  const Transform& table = Scenes::FindObject("Room1/Table1")->GetTransform();
  EXPECT_EQ(Fault([&] { player.Walk("Room1/Table1", 20); }), "arrived");
  // Height is left out, so a gap of (3, 1, 0) counts as 3.
  const Vec3 gap = Scenes::FindObject("Player")->GetTransform().Position() - table.Position();
  EXPECT_THAT(glm::length(Vec2(gap.x, gap.z)), testing::AllOf(testing::Gt(2), testing::Lt(5)));
}

}  // namespace
}  // namespace paws
