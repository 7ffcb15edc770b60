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
  return commandLine.Main(argc, argv, [&] {
    Process::CatchStopSignals();
    Random::Seed(std::random_device()());
    std::optional<Mixer> mixer;  // outlives the sounds that the quit stops
    const GameRun run(commandLine.Run());
    Display display = Display::OpenWindow("Paws & Pairs", commandLine.Size());
    mixer.emplace();
    display.RunUntilQuit();
  });
}
