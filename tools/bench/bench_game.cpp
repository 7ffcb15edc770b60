/*
 * Keeps one game and its scratch folder for the whole process, so that repeated calls of a
 * benchmark function measure the same running game, and times its frames with the worker out of
 * lockstep.
 */
#include "bench/bench_game.h"

#include <optional>

#include "drive/scratch_folder.h"
#include "platform/core/workers.h"

namespace paws {
namespace {

// Declared before the game, since statics are destroyed in reverse order and the game runs on this
// folder.
std::optional<ScratchFolder> data;
std::optional<Driver> game;

}  // namespace

Driver& BenchGame(const std::function<void(Driver&)>& prepare, const std::string& scene) {
  if (!game) {
    game.emplace(DriverOptions{.run = {data.emplace().Path(), true, scene}});
    prepare(*game);
  }
  return *game;
}

FreeWorker::FreeWorker() { Workers::SetLockstep(false); }

FreeWorker::~FreeWorker() {
  Workers::Finish();
  Workers::SetLockstep(true);
}

void EndBenchGame() {
  game.reset();
  data.reset();
}

void MeasureFrames(benchmark::State& state, Driver& game) {
  const FreeWorker worker;
  for ([[maybe_unused]] auto iteration : state) game.Step();
}

void MeasureDrawnFrames(benchmark::State& state, Driver& game) {
  game.Draw();  // the first compiles the shaders and rasterises the pictures
  const FreeWorker worker;
  for ([[maybe_unused]] auto iteration : state) {
    game.Step();
    game.Draw();
  }
}

}  // namespace paws
