#include <algorithm>
#include <chrono>

#include "bench/bench_game.h"
#include "clinic/world/level/level.h"
#include "clinic/world/level/level_controller.h"
#include "clinic/world/spawner/animal_spawner.h"
#include "clinic/world/zones/zone.h"
#include "drive/clinic_shortcuts.h"
#include "platform/navigation/nav_mesh_controller.h"

namespace paws {
namespace {

constexpr double kSettleSeconds = 40;

void PrepareBusyClinic(Driver& driver) {
  EnterClinic(driver);
  OpenWholeClinic(driver);
  driver.Wait(kSettleSeconds);
}

/// The longest frame, without drawing, of a rebake of the whole clinic with its crowds in it.
void NavBake(benchmark::State& state) {
  Driver& game = BenchGame(PrepareBusyClinic);
  for ([[maybe_unused]] auto iteration : state) {
    bool isBaked = false;
    NavMeshController::Bake([&isBaked] { isBaked = true; });
    std::chrono::duration<double> longest{0};
    while (!isBaked) {
      const auto start = std::chrono::steady_clock::now();
      game.Step();
      longest = std::max<decltype(longest)>(longest, std::chrono::steady_clock::now() - start);
    }
    state.SetIterationTime(longest.count());
  }
}
BENCHMARK(NavBake)->UseManualTime()->Unit(benchmark::kMillisecond);

/// All but drawing, with every nurse at work, while the crowds that a start brings are all there.
void ClinicFrame(benchmark::State& state) {
  MeasureFrames(
      state, BenchGame([](Driver& driver) {
        PrepareBusyClinic(driver);
        for (const clinic::Zone* zone : clinic::LevelController::CurrentLevel()->Zones()) {
          zone->GetAnimalSpawner()->SpawnBulkCustomers();
        }
        driver.Wait(2);
      }));
}
// A fixed half minute, since that crowd thins out afterwards.
PAWS_BENCHMARK(ClinicFrame)->Iterations(1800);

}  // namespace
}  // namespace paws
