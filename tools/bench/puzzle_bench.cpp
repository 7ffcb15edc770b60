#include <chrono>

#include "bench/bench_game.h"
#include "drive/board_player.h"
#include "drive/clinic_shortcuts.h"
#include "merge/board/effects/effects_factory.h"
#include "merge/board/effects/effects_manager.h"
#include "merge/board/effects/motion_effects.h"
#include "merge/board/elements/field_element_presenter.h"
#include "merge/board/field/field_cell_component.h"
#include "platform/scene/main_loop.h"
#include "platform/scene/scenes.h"

namespace paws::merge {
namespace {

constexpr int kBusyRow = 3;

/// Whenever its last flight has ended, sends each element of one row off again with a merge's
/// burst.
void KeepEffectsRunning() {
  const FieldLogicModel& field = BoardPlayer::Field();
  for (int column = 0; column < field.fieldWidth; ++column) {
    const GridPoint point{kBusyRow, column};
    IFieldElementPresenter& view = *BoardPlayer::ViewAt(point);
    if (view.IsBusy()) continue;
    DiContainer::Get<IEffectsFactory>()->CreateEffect<MoveEffectWithPresenter>(
        view, {.toPosition = field.GetPosition(point)});
    field.cellComponents.at(point)->ParticleMerge();
  }
}

void FillBoard(Driver& game) {
  BoardPlayer player(game);
  BoardPlayer::FillWith("Garden#Sprout");
  player.Tap({2, 3});
}

/// As a player has it: with the clinic running behind.
Driver& BusyBoard() {
  return BenchGame([](Driver& game) {
    EnterClinic(game);
    FillBoard(game);
    MainLoop::At(Stage::Input).Add(KeepEffectsRunning);
  });
}

/// Shows beside the time that the board was full and busy while it was measured.
void CountBusyness(benchmark::State& state) {
  state.counters["elements"] = static_cast<double>(BoardPlayer::Field().fieldElements.size());
  state.counters["effects"] = DiContainer::Get<IEffectsManager>()->EffectCount();
}

void PuzzleFrame(benchmark::State& state) {
  MeasureFrames(state, BusyBoard());
  CountBusyness(state);
}

void PuzzleDraw(benchmark::State& state) {
  MeasureDrawnFrames(state, BusyBoard());
  CountBusyness(state);
}

/// From asking for the scene to a full saved board that takes taps. The first load of a run also
/// reads the content, and is reported beside it.
void PuzzleLoad(benchmark::State& state) {
  static std::chrono::duration<double, std::milli> firstLoad;
  Driver& game = BenchGame(
      [](Driver& newGame) {
        const auto start = std::chrono::steady_clock::now();
        FillBoard(newGame);
        firstLoad = std::chrono::steady_clock::now() - start;
      },
      "");
  for ([[maybe_unused]] auto iteration : state) {
    state.PauseTiming();
    Scenes::Unload("Game 5");
    game.Step();
    state.ResumeTiming();
    const BoardPlayer player(game);
  }
  state.counters["first_ms"] = firstLoad.count();
  state.counters["elements"] = static_cast<double>(BoardPlayer::Field().fieldElements.size());
}

PAWS_BENCHMARK(PuzzleFrame);
PAWS_BENCHMARK(PuzzleDraw);
PAWS_BENCHMARK(PuzzleLoad);

}  // namespace
}  // namespace paws::merge
