/*
 * Drives a manager holding three recording steps through its three modes: in sequence, as a
 * simultaneous batch and on a worker thread. The fixture adds the steps and counts how often the
 * finished event fires. Where no worker is involved, a test completes a step by calling Finish
 * itself; with a worker, the Workers helpers let the run advance or end before the test looks.
 */
#include "framework/commands/command_manager.h"

#include <thread>

#include "support/testing.h"

namespace paws {
namespace {

struct Step final : Command {
  void Execute() override {
    // The thread id doubles as the record of having run, because a default id belongs to no
    // thread. It is stored before the throw, so a failing step still counts as run.
    thread = std::this_thread::get_id();
    if (fails) throw std::runtime_error("step failed");
  }
  bool Ran() const { return thread != std::thread::id(); }

  std::thread::id thread;
  bool fails = false;
};

class CommandManagerTest : public testing::Test {
 protected:
  CommandManagerTest() {
    for (auto& step : steps) manager->Add(step = std::make_shared<Step>());
    manager->finished.Add([this](ICommandManager&) { ++timesFinished; });
  }
  void RunAsync() {
    manager->RunAsync([this](const std::exception_ptr& error) { outcome = error; });
  }

  std::unique_ptr<CommandManager> manager = std::make_unique<CommandManager>();
  std::array<std::shared_ptr<Step>, 3> steps;
  int timesFinished = 0;
  // Has two levels: an empty optional means that the callback was not called, and a null pointer
  // inside it means that the run ended without an exception.
  std::optional<std::exception_ptr> outcome;
};
using ThreadedCommandManager = CommandManagerTest;

TEST_F(CommandManagerTest, RunsInSequence) {
  const test::LogCapture log;
  manager->Run();
  // The second call is refused with a log entry and starts nothing: on the first pass of the loop
  // exactly one step has run.
  manager->Run();
  EXPECT_EQ(log.Count(LogLevel::Info, "Command manager is busy. Running command Step"), 1);
  for (size_t i = 0; i < steps.size(); ++i) {
    EXPECT_EQ(std::ranges::count_if(steps, &Step::Ran), i + 1);
    EXPECT_TRUE(manager->Executing());
    steps[i]->Finish();
  }
  EXPECT_EQ(timesFinished, 1);
}

TEST_F(CommandManagerTest, ASimultaneousBatchEndsWithItsFirstCommand) {
  manager->RunSimultaneously();
  EXPECT_TRUE(std::ranges::all_of(steps, &Step::Ran));
  EXPECT_EQ(timesFinished, 0);
  steps[1]->Finish();
  EXPECT_EQ(timesFinished, 1);
  EXPECT_FALSE(manager->Executing());
}

TEST_F(CommandManagerTest, CountsACommandThatFinishedWhileTheBatchWaited) {
  steps[0]->Finish();
  manager->RunSimultaneously();
  EXPECT_TRUE(steps[2]->Ran());
  EXPECT_EQ(timesFinished, 1);
}

TEST_F(ThreadedCommandManager, AwaitsEachCommandOnTheWorker) {
  RunAsync();
  Workers::Wait();
  EXPECT_FALSE(steps[1]->Ran());
  Workers::Finish();
  EXPECT_TRUE(steps[2]->Ran());
  EXPECT_NE(steps[2]->thread, std::this_thread::get_id());
  EXPECT_EQ(timesFinished, 1);
  EXPECT_EQ(outcome, std::exception_ptr());
}

TEST_F(ThreadedCommandManager, StopsAtAnException) {
  steps[1]->fails = true;
  RunAsync();
  Workers::Finish();
  EXPECT_FALSE(steps[2]->Ran());
  // A failed run stays marked as executing and does not raise the finished event; the exception
  // arrives through the callback alone.
  EXPECT_TRUE(manager->Executing());
  EXPECT_EQ(timesFinished, 0);
  EXPECT_THROW(std::rethrow_exception(outcome.value()), std::runtime_error);
}

TEST_F(ThreadedCommandManager, IsAbandonedWhenDestroyed) {
  RunAsync();
  // The run is still pending here. After the manager is gone neither the next step nor the
  // callback may be reached.
  manager = nullptr;
  Workers::Finish();
  EXPECT_FALSE(steps[1]->Ran());
  EXPECT_FALSE(outcome);
}

}  // namespace
}  // namespace paws
