/*
 * Runs shell commands beside a test through `fork`, with both output streams going to a file in a
 * scratch folder, so the output can be read while the command still runs. `VirtualDesktop` builds
 * on that: it starts an X server, polls its output with `Eventually` until a display number
 * appears, then points this process's environment at that display.
 */
#include "support/child_process.h"

#include <chrono>
#include <csignal>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <thread>
#include <utility>

#include <fmt/format.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/host/process.h"

namespace paws::test {

ChildProcess::ChildProcess(const std::string& command) {
  // `exec` puts the command in the shell's place, so `_id` is the command itself and `Signal`
  // reaches it directly.
  const std::string line = fmt::format("cd '{}' && exec {} >'{}' 2>&1", Process::Folder().string(),
                                       command, (_folder / "output").string());
  _id = fork();
  if (_id < 0) throw std::runtime_error("cannot start " + command);
  if (_id > 0) return;
  // Ends the command even if the test process dies without running the destructor.
  prctl(PR_SET_PDEATHSIG, SIGTERM);
  execl("/bin/sh", "sh", "-c", line.c_str(), nullptr);
  // Reached only if `execl` fails. `_exit` leaves the parent's copied buffers and exit handlers
  // alone.
  _exit(EXIT_FAILURE);
}

ChildProcess::~ChildProcess() {
  Signal(SIGTERM);
  Wait();
}

void ChildProcess::Signal(int signal) const {
  if (_id > 0) kill(_id, signal);
}

int ChildProcess::Wait() {
  int status = -1;
  // Clearing `_id` makes a second `Wait`, or a later `Signal`, do nothing, so a process number
  // that the system has reused is not touched. `status` then stays -1, which does not count as an
  // exit, and the result is -1.
  if (_id > 0) waitpid(std::exchange(_id, 0), &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string ChildProcess::Output() const {
  std::ifstream stream(_folder / "output");
  return {std::istreambuf_iterator<char>(stream), {}};
}

VirtualDesktop::VirtualDesktop()
    : _server("Xvfb -displayfd 1 -screen 0 1280x1200x24 -nolisten tcp -noreset") {
  // Among any warnings, it prints the number that it chose once it is ready.
  std::string number;
  const auto isReady = [&] {
    std::istringstream lines(_server.Output());
    // A line that ends at the end of the file may be half written, such as "1" of "12", so only
    // one closed by a newline counts.
    while (std::getline(lines, number) && !lines.eof()) {
      if (!number.empty() && number.find_first_not_of("0123456789") == std::string::npos)
        return true;
    }
    return false;
  };
  if (!Eventually(isReady)) throw std::runtime_error("Xvfb did not start: " + _server.Output());
  setenv("DISPLAY", (":" + number).c_str(), 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  unsetenv("WAYLAND_DISPLAY");
  unsetenv("SDL_VIDEODRIVER");
}

bool Eventually(const std::function<bool()>& holds) {
  using namespace std::chrono_literals;
  const auto deadline = std::chrono::steady_clock::now() + 1min;
  while (!holds()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(20ms);
  }
  return true;
}

}  // namespace paws::test
