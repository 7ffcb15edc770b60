#include "bench/bench_game.h"

#include <optional>

#include "drive/scratch_folder.h"

namespace paws {
namespace {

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

void EndBenchGame() {
  game.reset();
  data.reset();
}

void MeasureFrames(benchmark::State& state, Driver& game) {
  for ([[maybe_unused]] auto iteration : state) game.Step();
}

void MeasureDrawnFrames(benchmark::State& state, Driver& game) {
  game.Draw();  // the first compiles the shaders and rasterises the pictures
  for ([[maybe_unused]] auto iteration : state) {
    game.Step();
    game.Draw();
  }
}

}  // namespace paws
