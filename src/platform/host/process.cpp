#include "platform/host/process.h"

#include <atomic>
#include <csignal>

namespace paws {
namespace {

std::atomic<bool> askedToStop = false;

}  // namespace

std::filesystem::path Process::Folder() {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

void Process::CatchStopSignals() {
  struct sigaction action {};
  action.sa_handler = [](int) { askedToStop = true; };
  sigaction(SIGTERM, &action, nullptr);
  sigaction(SIGINT, &action, nullptr);
  // A closed terminal or pipe must not end the game before it has saved.
  sigaction(SIGHUP, &action, nullptr);
  std::signal(SIGPIPE, SIG_IGN);
}

bool Process::WasAskedToStop() { return askedToStop; }

}  // namespace paws
