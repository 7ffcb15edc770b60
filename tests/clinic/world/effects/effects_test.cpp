/*
 * Checks the visual aids of a running clinic: particles that follow an object, arrows that point
 * to a goal, and the camera with its views and zoom. Bare scene objects serve as targets. The
 * tests move them or let time pass, then read the result from the scene, since the effects change
 * over time.
 */
#include "clinic/world/camera/camera_controller.h"
#include "clinic/world/effects/navigation_controller.h"
#include "clinic/world/effects/particles_controller.h"
#include "clinic/world/running_clinic.h"
#include "platform/particles/particle_system.h"
#include "platform/render/camera.h"
#include "platform/render/virtual_camera.h"
#include "platform/render/world/model_renderer.h"

namespace paws::clinic {
namespace {

using ClinicEffects = RunningClinic;

TEST_F(ClinicEffects, AParticleFollowsItsTargetForItsDurationAndThenReturnsToItsPool) {
  SceneObject& target = SceneObject::Create("Target");
  ParticlesController::PlayParticle("Heart Trail")
      ->SetTarget(target.GetTransform(), kUp)
      .SetDuration(1);
  const ParticleSystem& system = *target.GetInChildren<ParticleSystem>();
  // Looks at both sides of the one-second duration. At 0.9 seconds the system still emits; at 1.15
  // it has stopped, but its last particles live on; two seconds later it has left the target and
  // is inactive.
  player.Wait(0.9);
  EXPECT_TRUE(system.IsEmitting());
  player.Wait(0.25);
  EXPECT_TRUE(!system.IsEmitting() && system.IsAlive());
  player.Wait(2);
  EXPECT_TRUE(target.Children().empty());
  EXPECT_FALSE(system.Object().ActiveSelf());

  const test::LogCapture log;
  // An unknown name gives null and a name already in use gives -1, each with one logged error.
  EXPECT_EQ(ParticlesController::PlayParticle("Snow"), nullptr);
  EXPECT_EQ(ParticlesController::RegisterParticle("Heart", {}), -1);
  EXPECT_EQ(log.Count(LogLevel::Error, "Particle with type Snow is missing!"), 1);
  EXPECT_EQ(log.Count(LogLevel::Error, "Particle with name Heart already register!"), 1);
}

TEST_F(ClinicEffects, ArrowsFollowAMovingTargetAndHideOrGoWhenNearIt) {
  Transform& walker = SceneObject::Create("Walker").GetTransform();
  Transform& goal = SceneObject::Create("Goal").GetTransform();
  goal.SetPosition({0, 0, 20});
  // The last argument decides what happens near the goal: with false the arrow is only hidden and
  // stays registered, with true it is removed.
  const auto hiding = NavigationController::RegisterArrow(walker, goal, {}, 7, false);
  // Fetched before the second arrow is registered, because it is found as the newest child.
  const SceneObject& arrow = *Named("Controllers/Effects").Children().back();
  const auto leaving = NavigationController::RegisterArrow(walker, goal, {}, 7, true);

  goal.SetPosition({20, 0, 0});
  player.Wait(2);
  EXPECT_NEAR(arrow.GetTransform().Forward().x, 1, 0.01);

  // The walker is now 20 - 14 = 6 from the goal, inside the 7 given to both arrows. Back at 0 the
  // distance is 20, and the hidden arrow must show again.
  walker.SetPosition({14, 0, 0});
  player.Step();
  EXPECT_TRUE(leaving->IsTargetReached());
  EXPECT_THAT(NavigationController::ActiveArrows(), testing::ElementsAre(hiding));
  EXPECT_FALSE(arrow.GetInChildren<ModelRenderer>()->Enabled());
  walker.SetPosition({0, 0, 0});
  player.Step();
  EXPECT_TRUE(arrow.GetInChildren<ModelRenderer>()->Enabled());
}

TEST_F(ClinicEffects, TheCameraTurnsToTheChosenViewAndItsButtonsZoom) {
  const auto& brain = *CameraController::MainCamera().Get<CameraBrain>();
  for (const CameraType type : {CameraType::Tutorial, CameraType::Main}) {
    CameraController::EnableCamera(type);
    // The turn to another view takes time, so the live camera is read only after a wait.
    player.Wait(1.5);
    EXPECT_EQ(brain.Live(), CameraController::GetCamera(type).virtualCamera.Get());
  }
  for (const auto& [button, degrees] : {std::pair{"ZoomOut", 70}, {"ZoomIn", 60}}) {
    player.TapWhenReady(button, 1);
    // The zoom does not arrive at once either: the field of view is read 0.4 seconds after the
    // tap, 70 degrees when zoomed out and 60 when zoomed in.
    player.Wait(0.4);
    EXPECT_FLOAT_EQ(CameraController::MainCamera().FieldOfView(), degrees);
  }
}

}  // namespace
}  // namespace paws::clinic
