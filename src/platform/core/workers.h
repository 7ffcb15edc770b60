#pragma once

#include <exception>
#include <functional>

namespace paws {

/// Work off the main thread. Tasks run one at a time, in the order given.
class Workers {
 public:
  /// Gets what the task threw, or null.
  using Done = std::function<void(std::exception_ptr)>;

  /// Runs `work` on the worker, then `done` on the main thread at the start of a later frame.
  /// Both are destroyed on the main thread. Without `done`, an exception is logged.
  static void Run(std::function<void()> work, Done done = {});

  /// Blocks until all work has run. The `done` callbacks still wait for the next frame.
  static void Wait();
  /// Blocks until all work has run, and calls the `done` callbacks now, until none is left.
  static void Finish();

  /// In lockstep every frame first waits for the worker, so the same input gives the same game.
  static void SetLockstep(bool lockstep);

 private:
  friend class MainLoop;
  static void Resume();
};

}  // namespace paws
