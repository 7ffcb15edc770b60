/*
 * Queues commands and runs them as one batch: in sequence through each command's `finished`, all
 * at once, or through `ExecuteAsync`. The first two empty the queue into `_started`, while the
 * async run leaves the queue whole and walks it by index. A run that reaches its end goes through
 * `Finish`, which raises the batch's own `finished`.
 */
#include "framework/commands/command_manager.h"

#include "platform/core/log.h"

namespace paws {

void CommandManager::Add(std::shared_ptr<ICommand> command) {
  _commands.push_back(std::move(command));
}

// The queue must not be empty, so callers test it first.
std::shared_ptr<ICommand> CommandManager::Take() {
  _started.push_back(std::move(_commands.front()));
  _commands.pop_front();
  return _started.back();
}

void CommandManager::Finish() {
  _executing = false;
  finished.Raise(*this);
}

void CommandManager::Run() {
  _executing = true;
  StartNext();
}

void CommandManager::StartNext() {
  if (_currentCommand != nullptr) {
    Log::Info("Command manager is busy. Running command {}", TypeName(typeid(*_currentCommand)));
    return;
  }
  if (_commands.empty()) return;
  // This local pointer keeps the command alive through `Execute`, even if a listener destroys the
  // manager and `_started` with it.
  const auto command = Take();
  _currentCommand = command.get();
  // Subscribed before `Execute`, because a command may finish inside that call.
  command->finished.Add(this, &CommandManager::OnSequentialFinished);
  command->Execute();
}

void CommandManager::OnSequentialFinished(ICommand& command) {
  command.finished.Remove(this, &CommandManager::OnSequentialFinished);
  // Cleared before `StartNext`, which would otherwise report the manager busy and start nothing.
  _currentCommand = nullptr;
  if (_commands.empty()) {
    Finish();
  } else {
    StartNext();
  }
}

void CommandManager::RunSimultaneously() {
  _executing = true;
  const Ref<CommandManager> self = this;  // a listener of `finished` may destroy it
  // An empty batch counts as over from the start, so it still raises `finished`.
  bool isOver = _commands.empty();
  while (self && !_commands.empty()) {
    const auto command = Take();
    if (command->IsFinished()) {
      isOver = true;
      continue;
    }
    command->finished.Add(this, &CommandManager::OnSimultaneousFinished);
    command->Execute();
  }
  if (self && isOver && _executing) Finish();
}

void CommandManager::OnSimultaneousFinished(ICommand& command) {
  command.finished.Remove(this, &CommandManager::OnSimultaneousFinished);
  if (_commands.empty()) Finish();
}

void CommandManager::RunAsync(Workers::Done done) {
  _executing = true;
  AwaitFrom(0, std::move(done));
}

void CommandManager::AwaitFrom(size_t index, Workers::Done done) {
  // With two commands the index goes 0, 1, 2, and 2 ends the run.
  if (index == _commands.size()) {
    _currentCommand = nullptr;
    Finish();
    done(nullptr);
    return;
  }
  _currentCommand = _commands[index].get();
  _currentCommand->ExecuteAsync(
      [self = Ref<CommandManager>(this), index, done](const std::exception_ptr& error) {
        if (!self) return;
        if (error) {
          done(error);
        } else {
          self->AwaitFrom(index + 1, done);
        }
      });
}

}  // namespace paws
