/*
 * Plays particle systems built from JSON and checks how many particles live, when a system counts
 * as finished and where the drawn corners land. Time passes through RunFrames and RunSeconds, and
 * the drawing tests collect a FlatFrame and read its vertices instead of looking at pixels.
 */
#include "platform/particles/particle_system.h"

#include "platform/core/time.h"
#include "platform/render/flat_frame.h"
#include "support/testing.h"

namespace paws {
namespace {

using test::Build;
using test::RunFrames;
using test::RunSeconds;

TEST(ParticleSystem, ABurstIsAliveUntilTheLastParticleBelowItDies) {
  auto& system =
      Build(R"({"ParticleSystem": {"burst": 12, "lifetime": [0.2, 0.5], "playOnEnable": false},
    "children": [{"ParticleSystem": {"burst": 1, "lifetime": 1, "playOnEnable": false}}]})")
          .Require<ParticleSystem>();
  RunFrames();
  EXPECT_FALSE(system.IsAlive());
  system.Play();
  // A second Play in the same frame must not add a second burst: the count below stays at 12.
  system.Play();
  EXPECT_TRUE(system.IsAlive());
  RunFrames();
  EXPECT_EQ(system.ParticleCount(), 12);
  RunSeconds(0.6);
  // After 0.6 seconds the burst is gone, as its longest life is 0.5. The child's particle lives
  // for 1 second and keeps the parent alive until the next wait brings the total to 1.1.
  EXPECT_EQ(system.ParticleCount(), 0);
  EXPECT_TRUE(system.IsAlive());
  RunSeconds(0.5);
  EXPECT_FALSE(system.IsAlive());
}

TEST(ParticleSystem, ALoopRunsOnScaledTimeUntilStoppedAndStartsCleanFromAPool) {
  auto& system = Build(R"({"ParticleSystem": {"rate": 10, "loop": true, "lifetime": 2}})")
                     .Require<ParticleSystem>();
  RunSeconds(5);
  // Ten particles a second that live for 2 seconds settle at 20.
  EXPECT_NEAR(system.ParticleCount(), 20, 1);
  system.Object().SetActive(false);
  system.Object().SetActive(true);
  RunSeconds(1);
  // One second after the restart there are 10. Particles left from before the switch would raise
  // the count.
  EXPECT_NEAR(system.ParticleCount(), 10, 1);

  system.Stop();
  Time::SetScale(0);
  // Stopping ends the emission, but the living particles must still age. At scale 0 they do not,
  // so 3 seconds change nothing; at scale 1, 2.1 seconds outlast the life of 2.
  RunSeconds(3);
  EXPECT_TRUE(system.IsAlive());
  Time::SetScale(1);
  RunSeconds(2.1);
  EXPECT_FALSE(system.IsAlive());
}

TEST(ParticleSystem, InACanvasItFliesGrowsAndFadesInReferenceUnits) {
  Build(R"({"rect": "fill", "Canvas": {}, "children": [{"rect": {"size": 0}, "ParticleSystem": {
    "burst": 1, "lifetime": 2, "speed": 270, "direction": [1, 0, 0], "spread": 0, "size": 108,
    "sizeOverLife": [[0, 0], [1, 2]], "colorOverLife": ["#FF0000", "#FF000000"]}}]})");
  RunFrames(61);
  FlatFrame frame;
  frame.Collect();
  const std::vector<FlatVertex>& corners = frame.screen.Vertices();
  ASSERT_EQ(corners.size(), 4);
  // About halfway through its life the particle has flown 270 units and its size factor is 1, so
  // it is 108 wide. The corners at 0.4 and 0.6 put its centre at 0.5 and its width at 0.2, which
  // makes 540 units equal to 1. The alpha is halfway from 255 to 0.
  EXPECT_NEAR(corners[0].position.x, 0.4, 0.01);
  EXPECT_NEAR(corners[2].position.x, 0.6, 0.01);
  EXPECT_NEAR(corners[0].color.a, 128, 2);
}

TEST(ParticleSystem, WorldSpaceParticlesStayWhereTheyWereEmitted) {
  Build(R"({"position": [0, 0, -20], "Camera": {}})");
  for (const bool worldSpace : {false, true}) {
    SceneObject& dust =
        Build(fmt::format(R"({{"ParticleSystem": {{"burst": 1, "worldSpace": {}}}}})", worldSpace));
    dust.GetTransform().SetPosition({-3, 0, 0});  // placed after it was set going
    RunFrames();
    dust.GetTransform().SetPosition({3, 0, 0});
    FlatFrame frame;
    frame.Collect();
    // The object has moved from x = -3 to 3. A world space particle stays at the left, the other
    // kind moves along.
    EXPECT_EQ(frame.world.Vertices().at(2).position.x < 0, worldSpace);
    // Hidden so that the next round finds the vertices of its own particle alone.
    dust.SetActive(false);
  }
}

}  // namespace
}  // namespace paws
