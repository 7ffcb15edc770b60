#pragma once

#include <functional>
#include <string>

#include <sys/types.h>

#include "drive/scratch_folder.h"

namespace paws::test {

/// A shell command running beside the test, in the folder of the built programs. It is ended when
/// this object goes.
class ChildProcess {
 public:
  explicit ChildProcess(const std::string& command);
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;
  ~ChildProcess();

  void Signal(int signal) const;
  /// Its exit status, or -1 if a signal ended it.
  int Wait();
  /// What it has written so far, to either stream.
  std::string Output() const;

 private:
  ScratchFolder _folder;
  pid_t _id = 0;
};

/// An X server without a screen, which is this process's DISPLAY while it lives.
class VirtualDesktop {
 public:
  VirtualDesktop();

 private:
  ChildProcess _server;
};

/// Polls in real time, for up to a minute.
bool Eventually(const std::function<bool()>& holds);

}  // namespace paws::test
