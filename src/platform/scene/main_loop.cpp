/*
 * Runs a frame as one fixed sequence of clocks, component passes and stages, and carries out the
 * quit. The passes go through `Lifecycle`, while other systems hook into the stage events kept in
 * `LoopState`, next to the leftover fixed-step time and the quit flags.
 */
#include "platform/scene/main_loop.h"

#include <algorithm>
#include <array>

#include "platform/core/immortal.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/core/workers.h"
#include "platform/scene/lifecycle.h"
#include "platform/scene/scenes.h"

namespace paws {
namespace {

struct LoopState {
  // Sized by the last stage: `Quit` is 6, so there are 7 events. A stage added after it would make
  // `At` throw.
  std::array<Event<>, static_cast<size_t>(Stage::Quit) + 1> stages;
  double unsteppedSeconds = 0;
  bool isQuitRequested = false;
  bool isQuitting = false;
};

LoopState& Loop() { return Immortal<LoopState>(); }

void RunStage(Stage stage) {
  Guarded(nullptr, [stage] { MainLoop::At(stage).Raise(); });
}

}  // namespace

void MainLoop::Step(double realSeconds) {
  // The cap applies to scaled time and so limits the fixed steps of one frame; real time below
  // keeps the full length.
  const double seconds = std::min<double>(realSeconds, Time::kLongestFrame) * Time::_scale;
  ++Time::_frame;
  Time::_realDelta = static_cast<float>(realSeconds);
  Time::_realNow += realSeconds;
  Time::_delta = static_cast<float>(seconds);
  Time::_now += seconds;

  // The worker goes first: in lockstep it must have read the clock before the clock moves.
  Workers::Resume();
  Clock::Advance(realSeconds);
  Scenes::ApplyRequests();
  RunStage(Stage::Input);

  Time::_delta = Time::kFixedStep;
  double& unstepped = Loop().unsteppedSeconds;
  // What is left over carries to the next frame. If the step were 0.02, a carry of 0.01 and a
  // frame of 0.035 would run two steps and leave 0.005.
  for (unstepped += seconds; unstepped >= Time::kFixedStep; unstepped -= Time::kFixedStep) {
    Lifecycle::RunFixedUpdates();
    RunStage(Stage::Physics);
  }
  Time::_delta = static_cast<float>(seconds);

  // After the fixed steps, so a component that starts here gets its first update in this frame but
  // no fixed update before the next.
  Lifecycle::RunStarts();
  Lifecycle::RunUpdates();
  RunRoutines();
  RunStage(Stage::Tweens);
  RunStage(Stage::Animators);
  RunStage(Stage::Agents);
  Lifecycle::RunLateUpdates();
  Lifecycle::RunDestruction();
  RunStage(Stage::Layout);
}

Event<>& MainLoop::At(Stage stage) { return Loop().stages.at(static_cast<size_t>(stage)); }

void MainLoop::RequestQuit() { Loop().isQuitRequested = true; }

bool MainLoop::IsQuitRequested() { return Loop().isQuitRequested; }

void MainLoop::Quit() {
  // A quit handler that calls `Quit` again returns here.
  if (std::exchange(Loop().isQuitting, true)) return;
  Workers::Wait();
  Lifecycle::RunQuitHandlers();
  Workers::Wait();
  Scenes::UnloadAll();
  Workers::Finish();
  RunStage(Stage::Quit);
}

bool MainLoop::IsQuitting() { return Loop().isQuitting; }

void LogCurrentException(const SceneObject* where) {
  std::string line = where != nullptr ? where->Path() + ": " : "";
  try {
    // Throws the current exception again to learn its type. Called outside a handler, this would
    // terminate the program.
    throw;
  } catch (const std::exception& error) {
    line += error.what();
  } catch (...) {
    line += "an exception of unknown type";
  }
  Log::Write(LogLevel::Exception, line);
}

}  // namespace paws
