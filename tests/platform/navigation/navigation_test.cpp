/*
 * Bakes a walkable mesh for a hall with a wall and a doorway, sets agents walking on it and checks
 * where they end up. The fixture builds the hall, but a test adds its own obstacles and calls Bake
 * itself, because obstacles count from the next bake on. Positions are checked with a margin,
 * since agents keep about one unit away from edges and walls.
 */
#include <algorithm>

#include <fmt/format.h>

#include "platform/navigation/nav_mesh_agent.h"
#include "platform/navigation/nav_mesh_controller.h"
#include "support/testing.h"

namespace paws {
namespace {

using test::Build;
using test::RunFrames;
using test::RunSeconds;

/// Two halves of a hall, north and south of a wall at z = 0 with a doorway 5 wide in its middle.
class Navigation : public testing::Test {
 protected:
  // Each wall piece is 27.5 long and centred 16.25 from the middle, so it reaches from 2.5 to 30,
  // the edge of the floor. The right one has its sides swapped and is turned by 90 degrees, which
  // gives the same shape only if rotation is respected.
  Navigation() {
    Build(R"({"NavFloor": {"size": [60, 60]}, "children": [
      {"position": [-16.25, 0, 0], "NavObstacle": {"size": [27.5, 1]}},
      {"position": [16.25, 0, 0], "rotation": [0, 90, 0], "NavObstacle": {"size": [1, 27.5]}}]})");
  }

  static void Bake() {
    bool isDone = false;
    // The bake reports through a callback in a later frame, so frames must run before the flag is
    // read.
    NavMeshController::Bake([&isDone] { isDone = true; });
    RunFrames(10);
    ASSERT_TRUE(isDone);
  }

  static NavMeshAgent& AgentAt(Vec3 position) {
    SceneObject& object = Build(R"({"NavMeshAgent": {"speed": 8}})");
    object.GetTransform().SetPosition(position);
    return object.Require<NavMeshAgent>();
  }

  // The second number of both vectors lies along z. Doubled braces come out of fmt as single ones.
  static SceneObject& Obstacle(Vec2 at, Vec2 size) {
    return Build(fmt::format(R"({{"position": [{}, 0, {}], "NavObstacle": {{"size": [{}, {}]}}}})",
                             at.x, at.y, size.x, size.y));
  }

  static Vec3 Where(const NavMeshAgent& agent) { return agent.GetTransform().Position(); }

  /// Two files of 20 change sides; `everyFrame` runs meanwhile.
  static void CrossTheDoorway(const Action& everyFrame) {
    std::vector<std::pair<NavMeshAgent*, Vec3>> walkers;
    for (int i = 0; i < 40; ++i) {
      // Even walkers start north, odd ones south, in columns 4 apart from -18 to 18 and rows at 8
      // and 12. Walker 0 goes from (-18, 0, 8) to (18, 0, -8), walker 39 from (18, 0, -12) to
      // (-18, 0, 12), so all of them need the doorway.
      const Vec3 start{(i / 2 % 10) * 4 - 18, 0, (i % 2 == 0 ? 1 : -1) * (8 + i / 20 * 4)};
      walkers.emplace_back(&AgentAt(start), -start);
      walkers.back().first->SetDestination(-start);
    }
    for (int frame = 0; frame < 60 * 9; ++frame) {
      everyFrame();
      RunFrames();
      for (const auto& [agent, goal] : walkers) {
        const Vec3 at = Where(*agent);
        // The wall is 1 thick, so a walker within 0.5 of z = 0 must be between the door posts at
        // -2.5 and 2.5.
        ASSERT_TRUE(std::abs(at.z) > 0.5F || std::abs(at.x) < 2.5F) << "inside the wall";
      }
    }
    for (const auto& [agent, goal] : walkers) {
      EXPECT_LT(glm::distance(Where(*agent), goal), 0.05F);
      EXPECT_EQ(agent->Velocity(), Vec3(0));
    }
  }
};

TEST_F(Navigation, FortyAgentsCrossThroughOneDoorway) {
  Bake();
  CrossTheDoorway([] {});
}

TEST_F(Navigation, FortyAgentsCrossWhileTheMeshIsRebakedOverAndOver) {
  Bake();
  // Stands far behind the goals, whose rows end at 12, so it changes the mesh without blocking a
  // path.
  SceneObject& crate = Obstacle({0, 25}, {4, 4});
  CrossTheDoorway([&crate] {
    // Switching it before the bake makes each new mesh differ from the last.
    crate.SetActive(!crate.ActiveSelf());
    NavMeshController::Bake();
  });
}

TEST_F(Navigation, ABodyPushedAtAWallSlidesAlongIt) {
  Bake();
  const NavMeshAgent& agent = AgentAt({8, 0, -5});
  for (int frame = 0; frame < 100; ++frame) {
    RunFrames();
    // A hundred pushes add 10 along x, from 8 to 18. Along z they would add 20 and carry the body
    // through the wall, but the agent is put back on its side after each. The extra frame below
    // corrects the last push.
    agent.GetTransform().SetPosition(Where(agent) + Vec3(0.1F, 0, 0.2F));
  }
  RunFrames();
  EXPECT_NEAR(Where(agent).x, 18, 0.3);
  EXPECT_NEAR(Where(agent).z, -1.75, 0.5);
}

TEST_F(Navigation, ADestinationInsideATableIsReachedAtItsEdge) {
  Obstacle({10, 15}, {10, 4});
  Bake();
  NavMeshAgent& agent = AgentAt({-10, 0, -10});
  // The table covers x 5 to 15 and z 13 to 17, so the goal lies inside, nearest to the side at 13.
  // The agent stops about one unit before it, near 12, and the height of 2 plays no part.
  agent.SetDestination({10, 2, 14.5F});
  EXPECT_TRUE(agent.PathPending());
  RunSeconds(6);
  EXPECT_FALSE(agent.PathPending() || agent.HasPath());
  EXPECT_NEAR(Where(agent).x, 10, 0.3);
  EXPECT_NEAR(Where(agent).z, 12, 0.6);
}

TEST_F(Navigation, AClosedDoorwayEndsTheWayUntilARebakeOpensIt) {
  // At 6 wide it overlaps both posts of the doorway, which is 5 wide.
  SceneObject& door = Obstacle({0, 0}, {6, 0.1F});
  Bake();
  NavMeshAgent& agent = AgentAt({-10, 0, -10});
  agent.SetDestination({10, 0, 10});
  RunSeconds(5);
  // With no way through, the agent walks to the point on its own side that is closest to the goal.
  EXPECT_LT(glm::distance(Where(agent), {10, 0, -1.5F}), 0.6F);

  door.SetActive(false);
  Bake();
  // No new destination is set: the agent must have kept the old one and find its way on the new
  // mesh.
  RunSeconds(5);
  EXPECT_LT(glm::distance(Where(agent), {10, 0, 10}), 0.05F);
}

TEST_F(Navigation, AnAgentOffTheMeshOrBuiltOverSnapsToTheNearestPoint) {
  Bake();
  const NavMeshAgent& outside = AgentAt({45, 3, 10});
  const NavMeshAgent& builtOver = AgentAt({-10, 0, 16});
  RunFrames();
  Obstacle({-10, 15}, {10, 4});
  Bake();
  // The floor ends at x = 30, and the mesh one unit before it.
  EXPECT_LT(glm::distance(Where(outside), {29, 0, 10}), 0.6F);
  // The obstacle covers z 13 to 17 and the agent stands at 16, so the far side at 17 is nearer,
  // plus the one unit of distance.
  EXPECT_LT(glm::distance(Where(builtOver), {-10, 0, 18}), 0.6F);
}

TEST_F(Navigation, ADestinationThatChangesEveryFrameDoesNotSlowTheAgent) {
  Bake();
  NavMeshAgent& agent = AgentAt({-25, 0, 10});
  for (int frame = 0; frame < 120; ++frame) {
    // The goal drifts by 0.01 a frame, so no two calls ask for the same path. An agent that
    // stopped to wait for each new path would not get up to speed.
    agent.SetDestination({25, 0, 10 + 0.01F * static_cast<float>(frame)});
    RunFrames();
  }
  EXPECT_NEAR(glm::length(agent.Velocity()), 8, 0.1);
  EXPECT_GT(Where(agent).x, -12);
}

TEST_F(Navigation, ReadyCallbacksRunOnceAfterTheFirstBakeAndThenAtOnce) {
  int calls = 0;
  NavMeshController::InvokeOrSubscribe([&calls] { ++calls; });
  RunFrames(10);
  // Frames alone do not trigger the callback; it takes a finished bake.
  EXPECT_EQ(calls, 0);
  Bake();
  Bake();
  EXPECT_EQ(calls, 1);
  NavMeshController::InvokeOrSubscribe([&calls] { ++calls; });
  // The mesh now exists, so the callback runs inside the call, before another frame.
  EXPECT_EQ(calls, 2);
}

}  // namespace
}  // namespace paws
