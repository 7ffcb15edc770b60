#include "bench/bench_game.h"

namespace paws {
namespace {

/// The menu over a new clinic.
void MenuDraw(benchmark::State& state) {
  MeasureDrawnFrames(state, BenchGame([](Driver& player) {
                       player.Until("MenuPanel");
                       player.Wait(2);
                     }));
}
PAWS_BENCHMARK(MenuDraw);

}  // namespace
}  // namespace paws
