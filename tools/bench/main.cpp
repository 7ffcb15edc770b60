/*
 * Runs each chosen benchmark in a forked child and fails if one of them does. The parent asks the
 * library for the names that pass the filter and forks once for each, and the child's status comes
 * back through main. A request to list the cases is answered before any of that.
 */
#include <algorithm>
#include <array>
#include <cstdio>
#include <iostream>
#include <sstream>

#include <sys/wait.h>
#include <unistd.h>

#include "app/game_run.h"
#include "bench/bench_game.h"
#include "platform/core/log.h"

namespace paws {
namespace {

// Initialize is called again with a made-up command line, which changes this flag and leaves
// earlier ones, such as the filter, as they were.
void SetListing(char* program, bool listing) {
  std::string flag = listing ? "--benchmark_list_tests=true" : "--benchmark_list_tests=false";
  std::array arguments{program, flag.data()};
  int count = arguments.size();
  benchmark::Initialize(&count, arguments.data());
}

/// The names that pass the command line's filter, one a line.
std::stringstream ChosenCases(char* program) {
  std::stringstream names;
  benchmark::ConsoleReporter lister;
  lister.SetOutputStream(&names);
  SetListing(program, true);
  benchmark::RunSpecifiedBenchmarks(&lister);
  // Children inherit the flag, and would list their case instead of running it.
  SetListing(program, false);
  return names;
}

int RunCase(const std::string& name) {
  int status = EXIT_SUCCESS;
  try {
    // Without the anchors, a case named "A" would also run "AB".
    benchmark::RunSpecifiedBenchmarks("^" + name + "$");
  } catch (const std::exception& error) {
    std::cerr << "paws-bench: " << name << ": " << error.what() << '\n';
    status = EXIT_FAILURE;
  }
  EndBenchGame();
  return status;
}

}  // namespace
}  // namespace paws

/// Much of the game's state is static, so each case runs in a process of its own.
int main(int argc, char** argv) {
  const bool onlyLists = std::any_of(argv, argv + argc, [](std::string_view argument) {
    return argument == "--benchmark_list_tests" || argument == "--benchmark_list_tests=true";
  });
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return EXIT_FAILURE;
  if (onlyLists) return benchmark::RunSpecifiedBenchmarks() > 0 ? EXIT_SUCCESS : EXIT_FAILURE;
  paws::UseAssets({});
  paws::Log::SetPrintedLevel(paws::LogLevel::Exception);

  bool passed = true;
  std::stringstream cases = paws::ChosenCases(argv[0]);
  for (std::string name; std::getline(cases, name);) {
    // Output still buffered here would be copied into the child and printed twice.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) return paws::RunCase(name);
    // Stays -1 if the fork fails, which then counts as a failed case.
    int status = -1;
    if (child > 0) waitpid(child, &status, 0);
    passed = passed && status == 0;
  }
  return passed ? EXIT_SUCCESS : EXIT_FAILURE;
}
