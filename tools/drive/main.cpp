/*
 * Reads the command line into the driver's options, opens the script and hands both to PlayScript,
 * which writes to standard output. The work sits in a callback, so that it uses the options as
 * they are after parsing.
 */
#include <fstream>
#include <iostream>

#include "app/command_line.h"
#include "drive/script.h"
#include "platform/host/process.h"

int main(int argc, char** argv) {
  using namespace paws;

  CommandLine commandLine("paws-drive", "Plays Paws & Pairs from a script, without a display.");
  DriverOptions options;
  std::string script;
  CLI::App& parser = commandLine.Parser();
  parser.add_option("--seed", options.seed, "Seeds the game's randomness (default: 1)")
      ->type_name("N");
  parser.add_option("--now", options.now, "Where the UTC clock starts (default: the real time)")
      ->type_name("UNIX_SECONDS");
  parser.add_option("--scene", commandLine.Run().scene, "Start in this scene, not the first")
      ->type_name("NAME");
  parser.add_option("SCRIPT", script, "The script's file, or - for standard input")->required();
  parser.footer(ScriptHelp());

  return commandLine.Main(argc, argv, [&] {
    std::ifstream file;
    if (script != "-") {
      // Some systems let a stream open a directory, which would then read like an empty script.
      if (!std::filesystem::is_directory(script)) file.open(script);
      if (!file.is_open()) throw DriveError("cannot read the script " + script);
    }
    options.run = commandLine.Run();
    options.size = commandLine.Size().value_or(options.size);
    Process::CatchStopSignals();
    // With "-" the file was not opened, and that selects standard input.
    PlayScript(options, file.is_open() ? file : std::cin, std::cout);
  });
}
