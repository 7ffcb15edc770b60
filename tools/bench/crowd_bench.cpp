#include <algorithm>
#include <chrono>
#include <ctime>

#include "bench/bench_game.h"
#include "clinic/world/level/level.h"
#include "clinic/world/level/level_controller.h"
#include "clinic/world/player/player_behavior.h"
#include "clinic/world/spawner/animal_spawner.h"
#include "clinic/world/zones/zone.h"
#include "drive/clinic_shortcuts.h"
#include "platform/navigation/nav_mesh_controller.h"
#include "platform/render/camera.h"
#include "platform/render/world/world_mesh.h"

namespace paws {
namespace {

constexpr double kSettleSeconds = 40;

void PrepareBusyClinic(Driver& driver) {
  EnterClinic(driver);
  OpenWholeClinic(driver);
  driver.Wait(kSettleSeconds);
}

/// Seconds of processor time that this thread has had, which a busy machine does not stretch.
double ThreadSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

/// The longest frame, without drawing, of a rebake of the whole clinic with its crowds in it. The
/// budget is for every frame, so "worst_ms" is the longest of them all, and "worst_cpu_ms" the
/// longest by the thread's own time: the bake and the game run on this thread alone.
void NavBake(benchmark::State& state) {
  Driver& game = BenchGame(PrepareBusyClinic);
  double worst = 0;
  double worstCpu = 0;
  for ([[maybe_unused]] auto iteration : state) {
    bool isBaked = false;
    NavMeshController::Bake([&isBaked] { isBaked = true; });
    double longest = 0;
    while (!isBaked) {
      const auto start = std::chrono::steady_clock::now();
      const double startCpu = ThreadSeconds();
      game.Step();
      worstCpu = std::max(worstCpu, ThreadSeconds() - startCpu);
      longest = std::max(
          longest, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    state.SetIterationTime(longest);
    worst = std::max(worst, longest);
  }
  state.counters["worst_ms"] = worst * 1e3;
  state.counters["worst_cpu_ms"] = worstCpu * 1e3;
}
BENCHMARK(NavBake)->UseManualTime()->Unit(benchmark::kMillisecond);

/// Every nurse at work, while the crowds that a start brings are all there.
void PrepareFullCrowds(Driver& driver) {
  PrepareBusyClinic(driver);
  for (const clinic::Zone* zone : clinic::LevelController::CurrentLevel()->Zones()) {
    zone->GetAnimalSpawner()->SpawnBulkCustomers();
  }
  driver.Wait(2);
}

/// All but drawing.
void ClinicFrame(benchmark::State& state) { MeasureFrames(state, BenchGame(PrepareFullCrowds)); }
// A fixed half minute, since that crowd thins out afterwards.
PAWS_BENCHMARK(ClinicFrame)->Iterations(1800);

/// Puts the player in the aisle, of any room, from which the camera sees the most.
void StandInBusiestView(Driver& driver) {
  auto& player = *clinic::PlayerBehavior::GetBehavior();
  Transform& camera = Camera::Main()->GetTransform();
  const Vec3 cameraOffset = camera.Position() - player.GetTransform().Position();
  WorldMesh mesh;
  size_t most = 0;
  Vec3 busiest{0};
  for (const clinic::Zone* zone : clinic::LevelController::CurrentLevel()->Zones()) {
    for (const float x : {-14.0F, 0.0F, 14.0F}) {
      for (const float z : {4.0F, -8.0F, -20.0F, -32.0F, -44.0F}) {
        const Vec3 place = zone->GetTransform().TransformPoint({x, 0, z});
        camera.SetPosition(place + cameraOffset);
        mesh.Build(Camera::Main()->GetView());
        if (mesh.Solids().size() <= most) continue;
        most = mesh.Solids().size();
        busiest = place;
      }
    }
  }
  player.LevelStart(busiest);
  driver.Wait(1);
}

/// A whole frame, with the interface, to the last pixel.
void ClinicDraw(benchmark::State& state) {
  MeasureDrawnFrames(state, BenchGame([](Driver& driver) {
                       PrepareFullCrowds(driver);
                       StandInBusiestView(driver);
                     }));
  // What the frame was made of, and how much of it was gathering the triangles.
  WorldMesh mesh;
  constexpr int kBuilds = 100;
  const auto start = std::chrono::steady_clock::now();
  for (int build = 0; build < kBuilds; ++build) mesh.Build(Camera::Main()->GetView());
  state.counters["mesh_ms"] =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() /
      kBuilds;
  constexpr double kCorners = 3;
  const auto triangles = [](const WorldMesh::Indices& indices) {
    return static_cast<double>(indices.size()) / kCorners;
  };
  state.counters["solid_triangles"] = triangles(mesh.Solids());
  state.counters["other_triangles"] =
      triangles(mesh.Ground()) + triangles(mesh.Shadows()) + triangles(mesh.Translucent());
}
PAWS_BENCHMARK(ClinicDraw)->Iterations(300);

}  // namespace
}  // namespace paws
