#pragma once

#include <functional>
#include <string>

#include <benchmark/benchmark.h>

#include "drive/driver.h"

namespace paws {

/// The game that this case measures: a new installation at 540x960, started in `scene` without the
/// splash's waits. Every case has a process of its own, but its function is called several times:
/// the first call boots the game and runs `prepare`, and later ones get the same game.
Driver& BenchGame(const std::function<void(Driver&)>& prepare,
                  const std::string& scene = RunOptions().scene);
/// Quits that game, if there is one, and removes its data.
void EndBenchGame();

/// While frames are timed the worker runs free, as it does in the game, whose frames never wait
/// for its writes: the time is the frame's own, not the disk's flushes (as in `ClinicSave`).
class FreeWorker {
 public:
  FreeWorker();
  FreeWorker(const FreeWorker&) = delete;
  FreeWorker& operator=(const FreeWorker&) = delete;
  /// Waits for the worker, and puts it back in lockstep.
  ~FreeWorker();
};

/// Measures frames without drawing. The worker runs free meanwhile, as in the game.
void MeasureFrames(benchmark::State& state, Driver& game);
/// Measures whole frames, drawn to the last pixel, with the worker free.
void MeasureDrawnFrames(benchmark::State& state, Driver& game);

}  // namespace paws

/// Lists a case, timed by the clock on the wall since the renderer works on other threads.
#define PAWS_BENCHMARK(Case) BENCHMARK(Case)->UseRealTime()->Unit(benchmark::kMillisecond)
