/*
 * Plays a scripted stretch of both games and reports how long its frames took. A handler on the
 * Layout stage draws and records the time since its last call, so the script is sampled while it
 * runs. The samples are then sorted, and the reported times are all read from that one vector.
 */
#include <algorithm>
#include <chrono>
#include <vector>

#include <sys/resource.h>

#include "bench/bench_game.h"
#include "clinic/progression/panels/rate_us.h"
#include "clinic/world/level/level.h"
#include "clinic/world/level/level_controller.h"
#include "clinic/world/money/currencies_controller.h"
#include "clinic/world/purchase/purchase_area_behaviour.h"
#include "clinic/world/tables/table_behaviour.h"
#include "clinic/world/tables/table_zone_behaviour.h"
#include "clinic/world/zones/zone.h"
#include "drive/board_player.h"
#include "drive/clinic_shortcuts.h"
#include "platform/scene/main_loop.h"

namespace paws {
namespace {

using Milliseconds = std::chrono::duration<double, std::milli>;

// Skips a purchase that is already available. Otherwise the player has to reach the pad before the
// button is waited for.
void Buy(Driver& player, clinic::Purchasable& purchase) {
  if (purchase.IsAvailable()) return;
  player.Walk(purchase.Pad()->Object());
  player.TapWhenReady("BuyButton");
  player.Wait(1.5);
}

void OpenAndClose(Driver& player, const char* button) {
  player.TapWhenReady(button);
  player.Wait(1);
  player.TapWhenReady("Close");
  player.Wait(0.5);
}

/// A few minutes of both games: purchases, saves, windows, and the way from one game to the other.
void PlayBothGames(Driver& player) {
  clinic::CurrenciesController::Add(clinic::CurrencyType::Money, 1'000'000);
  clinic::RateUsController::Rate();
  clinic::Zone& room = *clinic::LevelController::CurrentLevel()->Zones().front();
  while (room.GetNextNurseSettings() != nullptr) room.UnlockNurse();
  for (clinic::TableZoneBehaviour* row : room.TableZones()) {
    Buy(player, *row);
    for (clinic::TableBehaviour* table : row->TableBehaviours()) Buy(player, *table);
  }
  for (const char* button : {"AwardsButton", "MedicineButton", "AmbulanceButton", "PauseButton"}) {
    OpenAndClose(player, button);
  }

  merge::BoardPlayer board(player);
  for (const char* button : {"Hud/Level", "InventoryPanel/Bag", "Row/Item"})
    OpenAndClose(player, button);
  for (int drop = 0; drop < 20; ++drop) {
    board.Tap({4, 3});
    player.Wait(0.6);
  }
  player.TapWhenReady("Home");
  // This button was used in the clinic above, so its return ends the play there, and the way back
  // is among the measured frames.
  player.Until("PauseButton");
}

/// Draws every frame of that play. The time is the frame that 99 in 100 are shorter than.
void Smoothness(benchmark::State& state) {
  Driver& game = BenchGame(EnterClinic);
  // Drawn before the clock starts, so the one-off work of a first draw is not counted as a frame.
  game.Draw();
  std::vector<double> frames;
  auto last = std::chrono::steady_clock::now();
  // The address of `frames` is the key by which the handler is removed below. The handler refers
  // to locals of this function, so it must not outlive them.
  MainLoop::At(Stage::Layout).Add(&frames, [&] {
    game.Draw();
    const auto now = std::chrono::steady_clock::now();
    // The end of this frame becomes the start of the next, so no time between two draws is lost.
    frames.push_back(Milliseconds(now - std::exchange(last, now)).count());
  });
  for ([[maybe_unused]] auto iteration : state) {
    const FreeWorker worker;
    PlayBothGames(game);
    std::ranges::sort(frames);
    // With 1000 frames this is entry 990, with 990 entries before it and 9 after. The division
    // turns milliseconds into the seconds that SetIterationTime takes.
    state.SetIterationTime(frames[frames.size() * 99 / 100] / std::milli::den);
  }
  MainLoop::At(Stage::Layout).RemoveAll(&frames);

  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  state.counters["frames"] = static_cast<double>(frames.size());
  // Relies on the sort in the loop above, as does the worst frame, which is the last entry.
  state.counters["median_ms"] = frames[frames.size() / 2];
  state.counters["worst_ms"] = frames.back();
  // Linux gives ru_maxrss in kilobytes.
  state.counters["peak_MB"] = static_cast<double>(usage.ru_maxrss) / 1024;
}
// With more iterations, the samples of earlier passes would still be in `frames`.
BENCHMARK(Smoothness)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace paws
