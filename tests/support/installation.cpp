/*
 * Plays each run of the game in a forked child, so that static state left by one run does not
 * reach the next. The child inherits `options` and hands back its end time and result text through
 * a file in the scratch folder. The parent waits for it, turns a bad exit status into a test
 * failure and moves the clock on.
 */
#include "support/installation.h"

#include <csignal>
#include <cstdio>
#include <fstream>
#include <iterator>

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/core/time.h"

namespace paws::test {
namespace {

constexpr int64_t kInstallationDate = 1'750'000'000;

// The result refers to `play` without copying it, so it must not outlive the caller's argument.
std::function<std::string(Driver&)> WithoutResult(const std::function<void(Driver&)>& play) {
  return [&play](Driver& player) {
    play(player);
    return std::string();
  };
}

// Ends the child here, so that it never returns into the test runner it was forked from. The exit
// status carries its failures to the parent.
[[noreturn]] void EndRun() {
  std::fflush(nullptr);
  _exit(testing::Test::HasFailure() ? EXIT_FAILURE : EXIT_SUCCESS);
}

}  // namespace

Installation::Installation() {
  options.run.dataDirectory = _folder / "data";
  options.run.skipSplash = true;
  options.now = kInstallationDate;
}

void Installation::Run(const std::function<void(Driver&)>& play) {
  Fork(WithoutResult(play), true);
}

std::string Installation::RunFor(const std::function<std::string(Driver&)>& play) {
  return Fork(play, true);
}

void Installation::RunAndKill(const std::function<void(Driver&)>& play) {
  Fork(WithoutResult(play), false);
}

std::string Installation::Fork(const std::function<std::string(Driver&)>& play, bool quits) {
  if (testing::Test::HasFailure()) return {};  // later runs build on the earlier ones
  const std::filesystem::path report = _folder / "report";
  std::filesystem::remove(report);  // A run that fails writes none.
  ++_runs;
  // Otherwise text still buffered would be printed by both processes.
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child == 0) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    try {
      Driver player(options);
      const std::string result = play(player);
      // The temporary stream closes at the end of this statement, so the report is on disk before
      // `Quit` or `_exit`.
      std::ofstream(report) << Clock::UnixSeconds() << '\n' << result;
      if (quits) player.Quit();
      EndRun();
    } catch (const std::exception& error) {
      ADD_FAILURE() << error.what();
      EndRun();
    }
  }

  int status = -1;
  if (child > 0) waitpid(child, &status, 0);
  EXPECT_EQ(status, 0) << "run " << _runs << (WIFSIGNALED(status) ? " crashed" : " failed");
  std::ifstream stream(report);
  // Without a report the clock stays where it was and the returned text is empty.
  if (int64_t end = 0; stream >> end) options.now = end;
  stream.ignore();
  return {std::istreambuf_iterator<char>(stream), {}};
}

}  // namespace paws::test
