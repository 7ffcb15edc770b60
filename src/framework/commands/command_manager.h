#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "framework/commands/command.h"

namespace paws {

/// One batch of commands.
class ICommandManager {
 public:
  virtual ~ICommandManager() = default;

  virtual void Add(std::shared_ptr<ICommand> command) = 0;
  /// Starts each command when the one before it has finished.
  virtual void Run() = 0;
  /// Starts them all. The batch ends with the first to finish, even one that finished beforehand.
  virtual void RunSimultaneously() = 0;
  virtual bool Executing() const = 0;

  Event<ICommandManager&> finished;
};

class CommandManager final : public Tracked, public ICommandManager {
 public:
  void Add(std::shared_ptr<ICommand> command) override;
  void Run() override;
  void RunSimultaneously() override;
  bool Executing() const override { return _executing; }

  /// Awaits each command's `ExecuteAsync` in turn, then calls `done`. An exception ends the run and
  /// is handed to `done`. Destroying the manager abandons the commands not yet started.
  void RunAsync(Workers::Done done);

 private:
  std::shared_ptr<ICommand> Take();
  void StartNext();
  void AwaitFrom(size_t index, Workers::Done done);
  void OnSequentialFinished(ICommand& command);
  void OnSimultaneousFinished(ICommand& command);
  void Finish();

  std::deque<std::shared_ptr<ICommand>> _commands;
  /// Keeps the commands that have left the queue alive.
  std::vector<std::shared_ptr<ICommand>> _started;
  ICommand* _currentCommand = nullptr;
  bool _executing = false;
};

}  // namespace paws
