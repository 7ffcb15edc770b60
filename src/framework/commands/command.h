#pragma once

#include <memory>

#include "framework/di/reserved_interfaces.h"
#include "platform/core/event.h"
#include "platform/core/workers.h"

namespace paws {

/// A unit of work.
class ICommand {
 public:
  virtual ~ICommand() = default;

  virtual void Execute() = 0;
  /// Does the work, then calls `done` on the main thread. It does not raise `finished`.
  virtual void ExecuteAsync(Workers::Done done) = 0;
  /// Whether `finished` has been raised.
  virtual bool IsFinished() const = 0;

  Event<ICommand&> finished;
};

/// The base of commands, which are owned by `shared_ptr`.
class Command : public ICommand, public IDisposable, public std::enable_shared_from_this<Command> {
 public:
  void Execute() override {}
  /// Runs `Execute` on the worker thread.
  void ExecuteAsync(Workers::Done done) override;
  bool IsFinished() const final { return _isFinished; }

  void Finish();
  void Dispose() final { OnDispose(); }

 protected:
  virtual void OnDispose() {}

 private:
  bool _isFinished = false;
};

}  // namespace paws
