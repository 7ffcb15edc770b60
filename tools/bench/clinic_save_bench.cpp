#include <chrono>

#include "bench/bench_game.h"
#include "clinic/world/game/save_controller.h"
#include "drive/clinic_shortcuts.h"
#include "platform/storage/files.h"

namespace paws {
namespace {

/// A write of the whole clinic, up to the moment at which the disk is asked to flush it.
void ClinicSave(benchmark::State& state) {
  using Timer = std::chrono::steady_clock;
  BenchGame([](Driver& driver) {
    EnterClinic(driver);
    OpenWholeClinic(driver);
  });
  Timer::time_point flushStart;
  Files::SetFault([&](WriteStep step, const std::filesystem::path&) {
    if (step == WriteStep::Flush) flushStart = Timer::now();
    return false;
  });
  for ([[maybe_unused]] auto iteration : state) {
    const Timer::time_point start = Timer::now();
    clinic::SaveController::ForceSave();
    state.SetIterationTime(std::chrono::duration<double>(flushStart - start).count());
  }
  Files::SetFault({});
}
BENCHMARK(ClinicSave)->UseManualTime()->Iterations(200)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace paws
