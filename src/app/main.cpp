#include <random>

#include "app/command_line.h"
#include "app/game_run.h"
#include "platform/audio/mixer.h"
#include "platform/core/random.h"
#include "platform/host/display.h"
#include "platform/host/process.h"

int main(int argc, char** argv) {
  using namespace paws;

  CommandLine commandLine("paws", "Paws & Pairs: a pet clinic to run and a merge puzzle to solve.");
  // Started from the desktop's menu, the game has no terminal to show why it could not start.
  commandLine.TellFailuresTo(
      [](const std::string& line) { Display::ShowProblem("Paws & Pairs", line); });
  return commandLine.Main(argc, argv, [&] {
    Process::CatchStopSignals();
    Random::Seed(std::random_device()());
    // When the desktop takes the window or itself away, its library calls `exit`. That destroys
    // thread-local objects before any static one, so the game still quits in order and saves.
    thread_local std::optional<Mixer> mixer;
    thread_local const GameRun run(commandLine.Run());
    Display display = Display::OpenWindow("Paws & Pairs", commandLine.Size());
    mixer.emplace();
    display.RunUntilQuit();
  });
}
